#pragma once

#include <string>
#include <vector>

#include "engine/core/forward.h"

namespace tarnwick {

class ContentFiles;
class Random;
class RulesLoader;

/// The cards that the Arena deals, in the order of its pool.
struct ArenaPool {
    std::vector<Card*> allNonSkillCards;
    std::vector<Card*> allSkillCards;

    static ArenaPool Split(const std::vector<Card*>& cards);
};

/// The rules of one run through the Arena: thirty picks, and then fights until the third loss.
/// All its cards are templates.
struct ArenaRun {
    static constexpr int kDeckSize = 27;
    static constexpr int kSkills = 3;
    static constexpr int kOffers = 3;
    static constexpr int kMaxLosses = 3;

    // In the order of picking.
    std::vector<Card*> cardsInDeck;
    std::vector<Card*> skillsEquipped;
    /// The current offers; none once the deck is complete.
    std::vector<Card*> cardChoices;
    int wins = 0;
    /// A fight counts as lost until it is won, so leaving it saves nobody.
    int losses = 0;
    /// The enemy hero's extra life, which grows with each win.
    float balancer = 0;

    /// Offers alone do not count.
    bool HasProgress() const;
    bool IsDrafting() const;
    bool IsSkillPick() const;
    bool IsOver() const { return losses >= kMaxLosses; }

    /// Keeps a full set of offers, and otherwise draws a new one.
    void EnsureOffers(const ArenaPool& pool, Random& random);
    void Pick(Card& card);

    /// Writes the next fight into `battle`. The enemy gets one of `portraits`, and the fight one
    /// of that many `boards`.
    void SetUpFight(BattleDefinition& battle, const ArenaPool& pool,
                    const std::vector<std::string>& portraits, int boards, Random& random) const;
    /// Takes back the loss that was counted when the fight began.
    void CountWin(int lifeDifference);
};

/// Adds the battle that the Arena rewrites for each of its fights.
void AddArenaBattle(RulesLoader& loader, ContentFiles& files);

}  // namespace tarnwick
