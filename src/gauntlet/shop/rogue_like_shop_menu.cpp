/*
 * Sells the season's stock for gold and offers the removal of a card from the deck. A visit draws
 * new prices, waits a few frames and then fills the shelf; a tap selects an entry, and the buy
 * button works only if the run can pay for it. Cards are bought on the spot, while a removal goes
 * through the card picker and is settled when that reports a card. Stock and prices are parallel
 * lists, so an entry and its price must always leave together.
 */
#include "gauntlet/shop/rogue_like_shop_menu.h"

#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "gauntlet/shop/rogue_like_card_picker_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/shared/card_shelf.h"
#include "meta/shared/card_slot.h"
#include "meta/shared/speech_bubble.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "presentation/cards/expanded_card_canvas.h"

namespace tarnwick {
namespace {

constexpr int kFramesBeforeCards = 2;

}  // namespace

void RogueLikeShopMenu::Describe(Fields& fields) {
    ZoomingPanel::Describe(fields);
    terms.Describe(fields);
    fields.Required("cardHolderPanel", cardHolderPanel);
    fields.Required("speechBubble", _speechBubble);
    fields.Required("buyButton", _buyButton);
    fields.Required("goldRemainingText", _goldRemainingText);
    fields.Required("saleImage", _saleImage);
    fields.Required("salePosition", _salePosition);
}

void RogueLikeShopMenu::Offer(Operations& operations) {
    ZoomingPanel::Offer(operations);
    operations("BuySelectedCard", &RogueLikeShopMenu::BuySelectedCard);
    operations("ExitShop", &RogueLikeShopMenu::ExitShop);
}

// Replaces the stock but not the prices, which fit it again only after ShowMenu has drawn new
// ones. It does not save.
void RogueLikeShopMenu::GenerateShopCards() {
    cardsNotYetPurchased = terms.DrawStock(Run().GetCardTiers(), GetScene().random);
}

void RogueLikeShopMenu::ShowMenu() {
    Open();
    prices = terms.DrawPrices(cardsNotYetPurchased, GetScene().random);

    // Until the shelf is drawn, nothing of the last visit may be left to tap.
    Select(nullptr);
    cardHolderPanel->Object().SetActive(false);
    AfterFrames(kFramesBeforeCards, [this] { RenderCards(); });
    SpeakBriefly(*_speechBubble);
}

// The price sits at the same index as the entry in the stock. That holds for the removal service
// too, so it needs no special case.
int RogueLikeShopMenu::PriceOf(const Card& entry) const {
    return prices.shopCardPrices.at(IndexOf(cardsNotYetPurchased, &entry));
}

void RogueLikeShopMenu::RenderCards() {
    _goldRemainingText->SetNumber(Run().currentGold);
    cardHolderPanel->Object().SetActive(true);
    cardHolderPanel->ShowOffers(cardsNotYetPurchased,
                                [this](const Card& entry) { return PriceOf(entry); });
    // The shelf has just been filled anew, and after a purchase the selected card is no longer in
    // stock, so the selection is cleared.
    Select(nullptr);
    PlaceSaleMark();
}

void RogueLikeShopMenu::PlaceSaleMark() {
    const Card* discounted = prices.discountedCard;
    // The slot is looked up anew after each drawing of the shelf. Without a discounted card, or
    // without a slot for it, the mark is hidden.
    const CardSlot* slot = discounted ? cardHolderPanel->SlotOf(*discounted) : nullptr;
    _saleImage->SetActive(slot != nullptr);
    if (!slot) return;
    _saleImage->SetParent(slot->Object());
    _saleImage->position = _salePosition;
}

void RogueLikeShopMenu::OnCardTapped(Card& card) {
    Select(&card);
    expandedCard->RenderMenuCard(card, /*isShowGold=*/true, PriceOf(card));
    expandedCard->ZoomIn();
}

void RogueLikeShopMenu::Select(Card* card) {
    selectedCard = card;
    cardHolderPanel->Select(card);
    // Null is tested first, so CanBuy is asked only about a real entry, and an empty selection
    // disables the button.
    _buyButton->SetInteractable(card && CanBuy(*card));
}

// The picker cannot be left without a pick, so it must have something to pick.
bool RogueLikeShopMenu::CanBuy(const Card& entry) const {
    if (&entry == terms.removalServiceCard && Run().cardsInDeck.empty()) return false;
    // Exact gold is enough: 40 gold buys an entry at 40.
    return Run().currentGold >= PriceOf(entry);
}

void RogueLikeShopMenu::BuySelectedCard() {
    if (selectedCard == terms.removalServiceCard) return BuyRemoval();
    BuyCard(*selectedCard);
}

void RogueLikeShopMenu::BuyCard(Card& card) {
    // The price is read, and then erased, while the card is still in stock, since both steps look
    // up its index. With stock R, A, B at 75, 40, 60, buying A leaves R, B at 75, 60. Were the
    // card removed first, its index could no longer be found.
    Run().currentGold -= PriceOf(card);
    Run().cardsInDeck.push_back(&card);
    std::vector<int>& list = prices.shopCardPrices;
    list.erase(list.begin() + IndexOf(cardsNotYetPurchased, &card));
    Remove(cardsNotYetPurchased, &card);
    // Saved only once gold, deck and stock have all changed, so the record never holds half a
    // purchase.
    Run().SaveRogueLikeProgress();

    Notify(card.GetCardName() + " " + Translated("has been placed in your deck."));
    RenderCards();
    HideExpandedCard();
    MS().LogEvent("gauntlet_shop_buy_" + card.uniqueID);
}

void RogueLikeShopMenu::BuyRemoval() {
    HideMenu();
    Gauntlet().rogueLikeCardPickerMenu->ShowCardsInDeckToPick(
        "Select a card to be removed", [this](const Card& card) { RemoveFromDeck(card); });
}

// Paid for only now, so that no save can hold the price without the service.
void RogueLikeShopMenu::RemoveFromDeck(const Card& card) {
    // Equal to the price on the shelf, because the service has a fixed price and is never
    // discounted.
    Run().currentGold -= terms.removalServicePrice;
    Remove(Run().cardsInDeck, &card);
    Run().SaveRogueLikeProgress();

    Notify(card.GetCardName() + " " + Translated("has been removed from your deck."));
    // Open, not ShowMenu, which would draw new prices in the middle of a visit. The service stays
    // in stock and can be bought again.
    Open();
    RenderCards();
    MS().LogEvent("gauntlet_shop_remove_" + card.uniqueID);
}

void RogueLikeShopMenu::ExitShop() {
    Gauntlet().ShowMap();
}

}  // namespace tarnwick
