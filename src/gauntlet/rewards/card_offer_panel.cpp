/*
 * Shows a row of cards and keeps track of the one the player has tapped. ShowOffers fills the
 * views and clears the selection, a tap sets it, and the confirm button leads to the subclass's
 * ConfirmChoice.
 */
#include "gauntlet/rewards/card_offer_panel.h"

#include "gauntlet/run/rogue_like_deck_menu.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {

void CardOfferPanel::Describe(Fields& fields) {
    fields.Required("selectionPrompt", selectionPrompt);
    fields.Required("cardChoices", cardChoices);
    fields.Required("confirmButton", confirmButton);
}

void CardOfferPanel::Offer(Operations& operations) {
    operations("ConfirmChoice", &CardOfferPanel::ConfirmChoice);
}

void CardOfferPanel::OnStart() {
    Listen<&CardOfferPanel::OnCardClicked>();
}

void CardOfferPanel::ShowOffers(const std::vector<Card*>& cards) {
    Object().SetActive(true);
    for (int i = 0; i < Count(cardChoices); ++i) {
        // Hiding a view first makes it play its entrance again.
        cardChoices[i]->Object().SetActive(false);
        // Views left over get no card: one card among three views fills only the first.
        if (i < Count(cards)) cardChoices[i]->RenderMenuCard(*cards[i]);
    }
    MakeCardSelection(nullptr);
}

void CardOfferPanel::OnCardClicked(const PlayerClickedOnCardEvent& tap) {
    // The event also reports taps on cards elsewhere, so those outside this panel's own views are
    // dropped.
    if (!Object().IsShown() || !Contains(cardChoices, tap.cardCanvas)) return;
    MakeCardSelection(tap.card);
    Run().ShowExpandedCard(*tap.card);
}

void CardOfferPanel::MakeCardSelection(Card* card) {
    selectedCard = card;
    for (const Handle<CardCanvas>& view : cardChoices) {
        // Without the test for null, clearing the selection would light up a view that represents
        // no card.
        view->sourceHighlightEffect->SetActive(card && view->cardRepresented == card);
    }
    // ConfirmChoice may count on a selected card because the button is active only while there is
    // one.
    confirmButton->SetActive(card != nullptr);
}

}  // namespace tarnwick
