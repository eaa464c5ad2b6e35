/*
 * Reads a shop's stock and prices from its content entry and tracks what has been bought.
 * Purchases are kept in the save progress as text records, not in the shop, so the stock lists
 * stay as they were read and the remaining offers are worked out from the save at each call.
 */
#include "meta/shops/shop_definition.h"

#include "engine/cards/hero.h"
#include "meta/saving/save_control.h"
#include "meta/shared/authored_entries.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

SaveControl& SavesOf(const Entity& entity) {
    return Required(CentralControl::Of(entity.GetScene()).sc);
}

}  // namespace

void ShopDefinition::Describe(Fields& fields) {
    fields.Required("shopUniqueID", shopUniqueID);
    fields.Required("name", shopName);
    fields.Required("keeper", keeperName);
    fields.Required("speech", keeperSpeech);
    fields.Required("portrait", keeperPortrait);
    fields.Required("backdrop", backdrop);

    fields.Raw("stock");
    for (const Node& offer : fields.Entry().At("stock").Members()) {
        cardsOnSale.push_back(&fields.GetCatalog().Resolve<Card>(offer.KeyAsText()));
        // The price is read straight into a new last element, in the same pass as its card, which
        // keeps both lists equal in length and order.
        ReadValue(offer, fields.GetCatalog(), pricesOfCards.emplace_back());
        if (Is<Hero>(cardsOnSale.back())) offer.Fail("a hero cannot be sold");
        if (pricesOfCards.back() < 0) offer.Fail("a price cannot be negative");
    }

    // A purchase record is the two identifiers with nothing between them.
    const auto isUnmistakable = [this, &catalog = fields.GetCatalog()] {
        // With shops "a" and "ab", card "bc" in the first and card "c" in the second would both be
        // recorded as "abc". Equal identifiers fail too, since a text begins with itself.
        return !FirstWhere(catalog.All<ShopDefinition>(), [this](const ShopDefinition* other) {
            return other != this && shopUniqueID.starts_with(other->shopUniqueID);
        });
    };
    fields.Expect("shopUniqueID", isUnmistakable, "must not begin with another shop's identifier");
}

int ShopDefinition::GetGoldCostOfCard(const Card& card) const {
    const int index = IndexOf(cardsOnSale, &card);
    // The index in one list serves for the other. A card this shop does not stock gets the 99999
    // price.
    return index < 0 ? kPriceWhenNotOffered : pricesOfCards.at(index);
}

std::string ShopDefinition::PurchaseRecord(const Card& card) const {
    return shopUniqueID + card.uniqueID;
}

void ShopDefinition::CardPurchased(const Card& card) const {
    // The record must be added before the save, or the purchase would be missing from it.
    SavesOf(*this).saveProgress.value().cardsPurchased.push_back(PurchaseRecord(card));
    SavesOf(*this).SaveGame();
}

std::vector<Card*> ShopDefinition::GetCardsNotYetPurchased() const {
    const std::vector<std::string>& purchased = SavesOf(*this).saveProgress.value().cardsPurchased;
    return Filtered(cardsOnSale,
                    [&](const Card* card) { return !Contains(purchased, PurchaseRecord(*card)); });
}

void AddShops(Scene& scene, Catalog& catalog, ContentFiles& files) {
    AddAuthoredEntries<ShopDefinition>(scene, catalog, files.EntriesIn("shops"), "shopUniqueID");
}

}  // namespace tarnwick
