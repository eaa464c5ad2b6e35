#pragma once

#include "engine/core/enums.h"
#include "rig/play/battle.h"

namespace tarnwick {

/// A new game on the title screen, and the count of the battles that are fought in it.
class Bot : public Driver {
public:
    using Driver::Driver;

    /// For the modes in which the player picks a class.
    HeroClass heroClass = HeroClass::Warrior;
    int battles = 0;
    int wins = 0;
    /// The bosses beaten, in the Gauntlet.
    std::optional<int> seasons;

    /// `PlayBattle`, counted.
    bool Fight(const Strategy& strategy = ChooseSensibleMove);
};

// The modes, each in a file of its own and listed in bot.cpp. Each tells whether it got to the end.
bool PlayArena(Bot& bot);
bool PlayCampaign(Bot& bot);
bool PlayGauntlet(Bot& bot);
bool PlayPuzzles(Bot& bot);

}  // namespace tarnwick
