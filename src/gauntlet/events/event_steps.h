#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gauntlet/rewards/card_draws.h"

namespace tarnwick {

class Catalog;
class Fields;
class MenuServices;
class Node;

/// What an event may change of the run, and what it needs to do so.
struct EventStakes {
    std::vector<Card*>& cardsInDeck;
    int& currentGold;
    Hero& hero;
    CardTiers tiers;
    Random& chance;
    const MenuServices& texts;
};

/// What the player is shown of an option's effect.
struct EventOutcome {
    /// With any, the event stays on its reward panel; with none it goes on at once.
    std::vector<Card*> cardsToShow;
    /// In English, as the key of its translation.
    std::string titlePrompt;
    /// In the player's language, or empty.
    std::string notice;
    int goldRewarded = 0;
};

/// A page of options. On a plain one they all just lead on; the other kinds, which are listed in
/// event_steps.cpp, give each of their first options a rule.
class RogueLikeEventStep {
public:
    /// In English, as the keys of their translations.
    std::vector<std::string> choiceStrings;

    virtual ~RogueLikeEventStep() = default;
    virtual void Describe(Fields& fields);
    /// An option that has nothing to draw from changes nothing and costs nothing.
    virtual EventOutcome ExecuteOptionCode(int optionInt, EventStakes& run) const;
};

/// Reads a step of the class that its `kind` names.
void ReadValue(const Node& node, Catalog& catalog, std::unique_ptr<RogueLikeEventStep>& step);

}  // namespace tarnwick
