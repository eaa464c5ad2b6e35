/*
 * Picks the cards offered as a reward: the tiers are narrowed to one kind of card, then three are
 * drawn one by one, each leaving its list so that a later draw cannot take it again.
 */
#include "gauntlet/rewards/card_draws.h"

#include "engine/cards/sigil.h"
#include "engine/cards/skill.h"
#include "platform/base/random.h"

namespace tarnwick {
namespace {

constexpr int kOffers = 3;
constexpr int kTierDieSides = 10;

// Both sigil kinds accept the same cards. For skills, an equipped one is left out, and so is one
// that an equipped skill improves.
bool IsReward(const Card* card, RogueLikeRewardType kind, const std::vector<Card*>& equipped) {
    if (kind == RogueLikeRewardType::Normal) return !Is<Skill>(card) && !Is<Sigil>(card);
    if (kind != RogueLikeRewardType::Skill) return Is<Sigil>(card);
    return Is<Skill>(card) && std::ranges::none_of(equipped, [card](const Card* skill) {
               return skill == card || skill->improves == card;
           });
}

}  // namespace

void CardTiers::KeepOnly(const std::function<bool(const Card*)>& test) {
    level1 = Filtered(level1, test);
    level2 = Filtered(level2, test);
}

Card* TakeRandomCard(std::vector<Card*>& cards, Random& chance) {
    Card* card = chance.Pick(cards);
    Remove(cards, card);
    return card;
}

std::vector<Card*> DrawRewardCards(CardTiers tiers, RogueLikeRewardType kind,
                                   const std::vector<Card*>& skillsEquipped, int seasonsCompleted,
                                   Random& chance) {
    tiers.KeepOnly([&](const Card* card) { return IsReward(card, kind, skillsEquipped); });
    if (Count(tiers.level1) + Count(tiers.level2) < kOffers) return {};

    std::vector<Card*> offers;
    while (Count(offers) < kOffers) {
        // With 2 seasons completed, rolls of 1 to 3 out of 10 are lucky. From 9 seasons on every
        // roll is.
        const bool lucky = chance.Range(1, kTierDieSides + 1) <= seasonsCompleted + 1;
        // An empty first tier forces the second, which must then hold a card, as the lists started
        // with at least three.
        const bool fromLevel2 = tiers.level1.empty() || (lucky && !tiers.level2.empty());
        offers.push_back(TakeRandomCard(fromLevel2 ? tiers.level2 : tiers.level1, chance));
    }
    return offers;
}

}  // namespace tarnwick
