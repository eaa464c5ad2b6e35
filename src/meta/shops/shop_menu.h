/*
 * Declares the shop screen, which holds the current shop and selection and hands drawing to the
 * shelf, the zoomed card and the labels.
 */
#pragma once

#include "engine/core/menu_events.h"
#include "engine/core/view_events.h"
#include "meta/hub/menu.h"

namespace tarnwick {

class Button;
class CardShelf;
class ExpandedCardCanvas;
class Image;
class Label;

/// The screen of a campaign shop. It opens when the hero reaches one.
class ShopMenu : public Menu {
public:
    // Set by ShowMenu, and kept when the menu is hidden.
    Handle<ShopDefinition> shop;
    // Null until a card is tapped, and again after each drawing of the shelf.
    Handle<Card> selectedCard;
    Handle<CardShelf> cardHolderPanel;
    Handle<ExpandedCardCanvas> expandedCard;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowMenu(ShopDefinition& shopToShow);
    void HideMenu() override;

private:
    void OnCreate() override;
    void OnPlayerReachedShop(const PlayerReachedShopEvent& arrival);
    void OnCardClicked(const PlayerClickedOnCardEvent& tap);
    void ShowKeeper();
    // Reads gold and unsold cards afresh, so it is called after a purchase too.
    void RenderCards();
    // Takes null to clear the selection.
    void Select(Card* card);
    void HideExpandedCard();
    void BuySelectedCard();

    Handle<Image> _backdrop;
    Handle<Label> _shopNameText;
    Handle<Image> _keeperImage;
    Handle<Label> _keeperNameText;
    /// Its parent is the speech bubble.
    Handle<Label> _shopKeeperSpeechText;
    Handle<Button> _buyButton;
    Handle<Label> _goldRemainingText;
};

}  // namespace tarnwick
