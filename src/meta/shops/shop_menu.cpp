#include "meta/shops/shop_menu.h"

#include "meta/analytics/analytics_control.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/shared/card_shelf.h"
#include "meta/shops/shop_definition.h"
#include "platform/base/text.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"
#include "platform/widgets/button.h"
#include "presentation/cards/expanded_card_canvas.h"

namespace tarnwick {
namespace {

constexpr int kFramesBeforeCards = 2;
constexpr float kSpeechInDelay = 0.7F;
constexpr float kSpeechInSeconds = 0.3F;
constexpr float kSpeechOutDelay = 3;
constexpr float kSpeechOutSeconds = 0.7F;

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
    AfterFrames(kFramesBeforeCards, [this] { RenderCards(); });

    ShowKeeper();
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

    GameObject& bubble = *_shopKeeperSpeechText->Object().Parent();
    CancelTweens(bubble);
    bubble.opacity = 0;
    TweenFade(bubble, 1, kSpeechInSeconds, {.delay = kSpeechInDelay});
    TweenFade(bubble, 0, kSpeechOutSeconds, {.delay = kSpeechOutDelay});
}

void ShopMenu::RenderCards() {
    Select(nullptr);
    _goldRemainingText->SetNumber(MS().heroMenu->GetCurrentGold());
    cardHolderPanel->Object().SetActive(true);
    cardHolderPanel->ShowOffers(shop->GetCardsNotYetPurchased(),
                                [this](const Card& card) { return shop->GetGoldCostOfCard(card); });
}

void ShopMenu::Select(Card* card) {
    selectedCard = card;
    cardHolderPanel->Select(card);
    _buyButton->SetInteractable(card &&
                                MS().heroMenu->GetCurrentGold() >= shop->GetGoldCostOfCard(*card));
}

void ShopMenu::OnCardClicked(const PlayerClickedOnCardEvent& tap) {
    if (!Object().IsShown()) return;
    if (expandedCard == tap.cardCanvas) return HideExpandedCard();
    Select(tap.card);
    expandedCard->RenderMenuCard(*tap.card, /*isShowGold=*/true,
                                 shop->GetGoldCostOfCard(*tap.card));
    expandedCard->ZoomIn();
}

// The three saves fall in one frame, and so reach the disk together.
void ShopMenu::BuySelectedCard() {
    Card& card = *selectedCard;
    MS().heroMenu->AddCards({&card}, /*addToDeck=*/false);
    MS().heroMenu->AddGold(-shop->GetGoldCostOfCard(card));
    shop->CardPurchased(card);

    const std::string placed = MS().GetLocalizedString("has been placed in your inventory.");
    Publish(NotificationShownEvent{.notificationText = card.GetCardName() + " " + placed});
    RenderCards();
    HideExpandedCard();
    AC().LogEvent("buy_card_" + shop->shopUniqueID + "_" + card.uniqueID);
}

}  // namespace tarnwick
