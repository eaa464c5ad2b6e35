/*
 * Runs a shop visit from arrival to purchase. The arrival event opens the screen and, some frames
 * later, RenderCards fills the shelf from the shop's unsold cards. A tap selects and zooms a card,
 * and a purchase moves card and gold through the hero menu, records the sale and draws the shelf
 * again. Whatever changes the selection goes through Select, which keeps the shelf's light and the
 * buy button in step with it.
 */
#include "meta/shops/shop_menu.h"

#include "meta/analytics/analytics_control.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/shared/card_shelf.h"
#include "meta/shared/speech_bubble.h"
#include "meta/shops/shop_definition.h"
#include "platform/base/text.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "presentation/cards/expanded_card_canvas.h"

namespace tarnwick {
namespace {

constexpr int kFramesBeforeCards = 2;

}  // namespace

void ShopMenu::Describe(Fields& fields) {
    fields.Required("cardHolderPanel", cardHolderPanel);
    fields.Required("expandedCard", expandedCard);
    fields.Required("backdrop", _backdrop);
    fields.Required("shopNameText", _shopNameText);
    fields.Required("keeperImage", _keeperImage);
    fields.Required("keeperNameText", _keeperNameText);
    fields.Required("shopKeeperSpeechText", _shopKeeperSpeechText);
    fields.Required("buyButton", _buyButton);
    fields.Required("goldRemainingText", _goldRemainingText);
}

void ShopMenu::Offer(Operations& operations) {
    Menu::Offer(operations);
    operations("HideExpandedCard", &ShopMenu::HideExpandedCard);
    operations("BuySelectedCard", &ShopMenu::BuySelectedCard);
}

void ShopMenu::OnCreate() {
    Listen<&ShopMenu::OnPlayerReachedShop>();
    Listen<&ShopMenu::OnCardClicked>();
}

void ShopMenu::OnPlayerReachedShop(const PlayerReachedShopEvent& arrival) {
    ShowMenu(*arrival.shop);
}

void ShopMenu::ShowMenu(ShopDefinition& shopToShow) {
    Object().SetActive(true);
    shop = &shopToShow;
    expandedCard->Settings(CanvasAnchor::Center, 0);
    HideExpandedCard();

    // Until the shelf is drawn, nothing of the last shop may be left to tap.
    Select(nullptr);
    cardHolderPanel->Object().SetActive(false);
    // The shelf stays hidden until this runs, and RenderCards switches it on again.
    AfterFrames(kFramesBeforeCards, [this] { RenderCards(); });

    ShowKeeper();
    // Spaces become underscores in the event name: a shop "old mill" logs "open_shop_old_mill".
    AC().LogEvent("open_shop_" + ReplaceAll(shop->shopUniqueID, " ", "_"));
}

void ShopMenu::HideMenu() {
    HideExpandedCard();
    Menu::HideMenu();
}

void ShopMenu::HideExpandedCard() {
    expandedCard->Hide();
}

void ShopMenu::ShowKeeper() {
    _backdrop->picture = shop->backdrop;
    _shopNameText->SetKey(shop->shopName);
    _keeperImage->picture = shop->keeperPortrait;
    _keeperNameText->SetKey(shop->keeperName);
    _shopKeeperSpeechText->SetKey(shop->keeperSpeech);
    SpeakBriefly(*_shopKeeperSpeechText->Object().Parent());
}

void ShopMenu::RenderCards() {
    // The selection is dropped before the offers change, so a card just sold cannot stay selected.
    Select(nullptr);
    _goldRemainingText->SetNumber(MS().heroMenu->GetCurrentGold());
    cardHolderPanel->Object().SetActive(true);
    cardHolderPanel->ShowOffers(shop->GetCardsNotYetPurchased(),
                                [this](const Card& card) { return shop->GetGoldCostOfCard(card); });
}

void ShopMenu::Select(Card* card) {
    selectedCard = card;
    cardHolderPanel->Select(card);
    // Gold equal to the price is enough. Without a card the price is not looked up and the button
    // is off.
    _buyButton->SetInteractable(card &&
                                MS().heroMenu->GetCurrentGold() >= shop->GetGoldCostOfCard(*card));
}

void ShopMenu::OnCardClicked(const PlayerClickedOnCardEvent& tap) {
    // The event is not tied to this screen, so taps made while it is hidden are ignored.
    if (!Object().IsShown()) return;
    // A tap on the zoomed card only closes it. The card stays selected and can still be bought.
    if (expandedCard == tap.cardCanvas) return HideExpandedCard();
    Select(tap.card);
    expandedCard->RenderMenuCard(*tap.card, /*isShowGold=*/true,
                                 shop->GetGoldCostOfCard(*tap.card));
    expandedCard->ZoomIn();
}

// The three saves fall in one frame, and so reach the disk together.
void ShopMenu::BuySelectedCard() {
    // This needs a selected card. The reference is taken now because RenderCards empties
    // selectedCard, while the log line at the end still uses the card.
    Card& card = *selectedCard;
    MS().heroMenu->AddCards({&card}, /*addToDeck=*/false);
    MS().heroMenu->AddGold(-shop->GetGoldCostOfCard(card));
    // Gold and purchase record must both be up to date before RenderCards, which reads them for
    // the number shown and the offers left.
    shop->CardPurchased(card);

    const std::string placed = MS().GetLocalizedString("has been placed in your inventory.");
    Publish(NotificationShownEvent{.notificationText = card.GetCardName() + " " + placed});
    RenderCards();
    HideExpandedCard();
    AC().LogEvent("buy_card_" + shop->shopUniqueID + "_" + card.uniqueID);
}

}  // namespace tarnwick
