#pragma once

#include <vector>

#include "gauntlet/rewards/card_draws.h"

namespace tarnwick {

class Fields;

/// What the shop asks on one visit.
struct ShopPrices {
    /// One for each entry of the stock.
    std::vector<int> shopCardPrices;
    /// The card at half price, or null.
    Card* discountedCard = nullptr;
};

/// What the Gauntlet's shop sells, and for how much.
struct ShopTerms {
    /// Stands on the shelf for the removal of a card from the deck.
    Card* removalServiceCard = nullptr;
    int removalServicePrice = 0;
    int sigilPrice = 0;
    int level1CardPrice = 0;
    int level2CardPrice = 0;

    void Describe(Fields& fields);

    /// A season's stock: the removal service, a sigil and up to four different cards.
    std::vector<Card*> DrawStock(CardTiers tiers, Random& chance) const;
    ShopPrices DrawPrices(const std::vector<Card*>& stock, Random& chance) const;

private:
    bool HasFixedPrice(const Card* entry) const;
    int DrawPrice(const Card& entry, Random& chance) const;
};

}  // namespace tarnwick
