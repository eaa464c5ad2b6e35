/*
 * Draws a card's picture, name, cost and number of copies as a row, and turns presses and taps
 * into published events. RenderCard keeps the card and count so that OnUpdate can draw the row
 * again when the language changes. It has to run before any pointer input, because the handlers
 * use the card without checking for one.
 */
#include "presentation/cards/card_slot_panel.h"

#include "engine/core/view_events.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/services/localisation.h"
#include "platform/text/label.h"

namespace tarnwick {
namespace {

constexpr float kDoubleTapSeconds = 0.7F;

}  // namespace

void CardSlotPanel::Describe(Fields& fields) {
    fields.Required("cardImage", _cardImage);
    fields.Required("cardName", _cardName);
    fields.Required("cardCost", _cardCost);
    fields.Required("copiesInDeck", _copiesInDeck);
    fields.Required("highlightImage", highlightImage);
}

void CardSlotPanel::RenderCard(Card& card, int copies) {
    cardRepresented = &card;
    _copies = copies;
    _language.Note(GetScene().Service<Localisation>());
    _cardImage->SetPicture(card.GetSprite());
    _cardName->SetText(card.GetCardName());
    _cardCost->SetNumber(card.manaCost);
    // A cost of -1 hides the whole badge, not just the number.
    _cardCost->Object().Parent()->SetActive(card.manaCost != -1);
    _copiesInDeck->SetText("x" + std::to_string(copies));
}

void CardSlotPanel::OnUpdate(float seconds) {
    if (_tapTimer > 0) _tapTimer -= seconds;
    if (_language.HasChanged(GetScene().Service<Localisation>()) && cardRepresented) {
        RenderCard(*cardRepresented, _copies);
    }
}

void CardSlotPanel::OnPointerDown(const PointerEvent& /*event*/) {
    Publish(PlayerPressedMenuCardEvent{.card = &*cardRepresented});
}

void CardSlotPanel::OnPointerClick(const PointerEvent& /*event*/) {
    // Taps at 0 s and 0.5 s make a double tap, as 0.2 s are left. Zeroing the timer makes a third
    // tap count as a first one again.
    if (_tapTimer > 0) {
        _tapTimer = 0;
        Publish(PlayerClickedCardSlotEvent{.card = &*cardRepresented});
    } else {
        _tapTimer = kDoubleTapSeconds;
        Publish(PlayerClickedOnCardEvent{.card = &*cardRepresented});
    }
}

}  // namespace tarnwick
