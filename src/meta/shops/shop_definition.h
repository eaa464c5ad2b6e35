#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/forward.h"
#include "platform/scene/entity.h"

namespace tarnwick {

class Catalog;
class ContentFiles;
struct Picture;

/// An authored shop of the campaign. It sells each of its cards once to each save slot.
class ShopDefinition : public Entity {
public:
    static constexpr std::string_view kContentKind = "shop";
    static constexpr int kPriceWhenNotOffered = 99999;

    std::string shopUniqueID;
    std::vector<Card*> cardsOnSale;
    /// One for each of `cardsOnSale`.
    std::vector<int> pricesOfCards;

    /// The English texts, which are their own keys in a translation.
    std::string shopName;
    std::string keeperName;
    std::string keeperSpeech;
    const Picture* keeperPortrait = nullptr;
    const Picture* backdrop = nullptr;

    void Describe(Fields& fields);

    int GetGoldCostOfCard(const Card& card) const;
    /// Takes the card off sale, and saves the slot.
    void CardPurchased(const Card& card) const;
    std::vector<Card*> GetCardsNotYetPurchased() const;

private:
    std::string PurchaseRecord(const Card& card) const;
};

/// Adds the entries of the folder "shops".
void AddShops(Scene& scene, Catalog& catalog, ContentFiles& files);

}  // namespace tarnwick
