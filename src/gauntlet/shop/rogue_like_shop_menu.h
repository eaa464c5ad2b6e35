#pragma once

#include <vector>

#include "gauntlet/shop/shop_stock.h"
#include "gauntlet/zooming_panel.h"
#include "platform/geometry/vec2.h"

namespace tarnwick {

class Button;
class CardShelf;
class Label;

/// The Gauntlet's shop. Its stock lasts a season and is saved with the map; its prices last a
/// visit.
class RogueLikeShopMenu : public ZoomingPanel {
public:
    ShopTerms terms;
    std::vector<Card*> cardsNotYetPurchased;
    ShopPrices prices;
    Handle<Card> selectedCard;
    Handle<CardShelf> cardHolderPanel;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void GenerateShopCards();
    void ShowMenu();
    /// The entry must be in stock, on a visit.
    int PriceOf(const Card& entry) const;

private:
    void RenderCards();
    void PlaceSaleMark();
    void OnCardTapped(Card& card) override;
    /// Null selects nothing.
    void Select(Card* card);
    bool CanBuy(const Card& entry) const;
    void BuySelectedCard();
    void BuyCard(Card& card);
    void BuyRemoval();
    void RemoveFromDeck(const Card& card);
    void ExitShop();

    Handle<GameObject> _speechBubble;
    Handle<Button> _buyButton;
    Handle<Label> _goldRemainingText;
    Handle<GameObject> _saleImage;
    /// Where the sale mark lies on its slot.
    Vec2 _salePosition;
};

}  // namespace tarnwick
