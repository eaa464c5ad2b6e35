#pragma once

#include <functional>
#include <vector>

#include "engine/core/forward.h"

// How the Gauntlet draws cards from its pool.

namespace tarnwick {

class Random;

enum class RogueLikeRewardType { Normal, Sigil1, Skill, Sigil3 };

/// The pool's two tiers, as lists that a draw may use up.
struct CardTiers {
    std::vector<Card*> level1;
    std::vector<Card*> level2;

    void KeepOnly(const std::function<bool(const Card*)>& test);
};

/// Takes one of the cards out of the list; null when it is empty.
Card* TakeRandomCard(std::vector<Card*>& cards, Random& chance);

/// Three different offers, or none when fewer are to be had. The second tier comes up one time in
/// ten, and once more for each completed season.
std::vector<Card*> DrawRewardCards(CardTiers tiers, RogueLikeRewardType kind,
                                   const std::vector<Card*>& skillsEquipped, int seasonsCompleted,
                                   Random& chance);

}  // namespace tarnwick
