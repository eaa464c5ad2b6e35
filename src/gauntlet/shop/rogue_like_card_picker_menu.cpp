/*
 * Lets the player pick one card of the run's deck and hands it to a callback. Opening it stores
 * the callback, rebuilds one slot for each different card and clears the selection. A tap selects
 * a card and zooms it, and the confirm button, shown only while something is selected, closes the
 * panel and runs the callback.
 */
#include "gauntlet/shop/rogue_like_card_picker_menu.h"

#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/shared/card_lists.h"
#include "meta/shared/card_slot.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/scroll_view.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {

void RogueLikeCardPickerMenu::Describe(Fields& fields) {
    ZoomingPanel::Describe(fields);
    fields.Required("titleText", _titleText);
    fields.Required("confirmButton", _confirmButton);
    fields.Required("inventoryPanel", _inventoryPanel);
    fields.Required("cardHolderSlotPrefab", _cardHolderSlotPrefab);
}

void RogueLikeCardPickerMenu::Offer(Operations& operations) {
    ZoomingPanel::Offer(operations);
    operations("ConfirmSelection", &RogueLikeCardPickerMenu::ConfirmSelection);
}

void RogueLikeCardPickerMenu::ShowCardsInDeckToPick(const std::string& title,
                                                    std::function<void(Card&)> onPicked) {
    Open();
    _actionToCallAfter = std::move(onPicked);
    _titleText->SetKey(title);

    GameObject& slots = _inventoryPanel->Content();
    slots.DestroyChildren();
    const std::vector<Card*>& deck = Run().cardsInDeck;
    // The deck has an entry for each copy, but a card gets a single slot with its count: a deck of
    // A, B, A gives two slots, A with 2 copies and B with 1.
    for (Card* card : SortedByName(DistinctCards(deck))) {
        _cardHolderSlotPrefab->Clone<CardSlot>(slots).ShowCopies(
            *card, GetCopiesOfCardInList(*card, deck));
    }
    _inventoryPanel->ScrollToStart();
    // Drops the pick of an earlier opening and hides the confirm button. It follows the building
    // of the slots because it sets the highlight on each of them.
    Select(nullptr);
}

void RogueLikeCardPickerMenu::OnCardTapped(Card& card) {
    Select(&card);
    ZoomingPanel::OnCardTapped(card);
}

void RogueLikeCardPickerMenu::Select(Card* card) {
    selectedCard = card;
    for (const GameObject* child : _inventoryPanel->Content().Children()) {
        const auto& slot = child->Get<CardSlot>();
        slot.view->sourceHighlightEffect->SetActive(slot.GetCard() == card);
    }
    _confirmButton->SetActive(card != nullptr);
}

void RogueLikeCardPickerMenu::ConfirmSelection() {
    // The panel closes before the callback runs, because the callback may open another one, as the
    // shop does. The selection cannot be null here as long as this is reached through the confirm
    // button.
    HideMenu();
    _actionToCallAfter(*selectedCard);
}

}  // namespace tarnwick
