/*
 * Decides what the shop stocks and what each entry costs. DrawStock puts the removal service
 * first, then a sigil if there is one, then random cards from the two tiers. DrawPrices gives each
 * entry a price in stock order and halves that of one ordinary card.
 */
#include "gauntlet/shop/shop_stock.h"

#include "engine/cards/castable.h"
#include "engine/cards/sigil.h"
#include "engine/cards/skill.h"
#include "platform/base/random.h"
#include "platform/base/rounding.h"
#include "platform/content/fields.h"

namespace tarnwick {
namespace {

constexpr int kCardDraws = 4;
constexpr int kLevel2OneIn = 4;
constexpr float kLowestPercentage = 80;
constexpr float kHighestPercentage = 121;

}  // namespace

void ShopTerms::Describe(Fields& fields) {
    fields.Required("removalServiceCard", removalServiceCard);
    fields.Required("removalServicePrice", removalServicePrice);
    fields.Required("sigilPrice", sigilPrice);
    fields.Required("level1CardPrice", level1CardPrice);
    fields.Required("level2CardPrice", level2CardPrice);
}

std::vector<Card*> ShopTerms::DrawStock(CardTiers tiers, Random& chance) const {
    std::vector<Card*> stock = {removalServiceCard};
    // Picked before the filter below takes the sigils out of the tiers. Only level 1 is searched,
    // and without a sigil there the stock goes without one.
    if (Card* sigil = chance.Pick(AllOf<Sigil>(tiers.level1))) stock.push_back(sigil);

    tiers.KeepOnly(
        [](const Card* card) { return !Is<Sigil>(card) && !Is<Skill>(card) && !Is<Spell>(card); });
    for (int draw = 0; draw < kCardDraws; ++draw) {
        // With level 2 empty, the draw falls back to level 1. If the chosen tier has no card left,
        // the draw adds nothing, so the stock can be shorter.
        const bool fromLevel2 = chance.Range(0, kLevel2OneIn) == 0 && !tiers.level2.empty();
        Card* card = TakeRandomCard(fromLevel2 ? tiers.level2 : tiers.level1, chance);
        if (card) stock.push_back(card);
    }
    return stock;
}

bool ShopTerms::HasFixedPrice(const Card* entry) const {
    return entry == removalServiceCard || Is<Sigil>(entry);
}

int ShopTerms::DrawPrice(const Card& entry, Random& chance) const {
    if (HasFixedPrice(&entry)) return Is<Sigil>(&entry) ? sigilPrice : removalServicePrice;
    const int base = entry.rogueLikeCardLevel == 2 ? level2CardPrice : level1CardPrice;
    const float percentage = chance.Range(kLowestPercentage, kHighestPercentage);
    // A base of 50 at 110 percent gives 55. Any level other than 2 uses the level 1 base.
    return RoundToInt(percentage * static_cast<float>(base) / 100);
}

ShopPrices ShopTerms::DrawPrices(const std::vector<Card*>& stock, Random& chance) const {
    ShopPrices prices;
    CardTiers cards;
    for (Card* entry : stock) {
        prices.shopCardPrices.push_back(DrawPrice(*entry, chance));
        // Skipped only after its price is stored: the prices stay in step with the stock, but the
        // entry cannot be discounted.
        if (HasFixedPrice(entry)) continue;
        (entry->rogueLikeCardLevel == 2 ? cards.level2 : cards.level1).push_back(entry);
    }

    // A level 2 card is discounted only when no level 1 card is in stock. With neither, there is
    // no discount.
    prices.discountedCard = chance.Pick(cards.level1.empty() ? cards.level2 : cards.level1);
    if (prices.discountedCard) {
        // Changes the stored price in place, after the random percentage: 44 becomes 22, and that
        // is what the shop then charges.
        int& price = prices.shopCardPrices[IndexOf(stock, prices.discountedCard)];
        price = RoundToInt(static_cast<float>(price) / 2);
    }
    return prices;
}

}  // namespace tarnwick
