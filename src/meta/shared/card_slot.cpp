/*
 * Switches one place between a card with its badge and an empty picture. SetFilled turns the two
 * sides on and off together, and the active state of the view is what tells GetCard whether the
 * slot is filled.
 */
#include "meta/shared/card_slot.h"

#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {

void CardSlot::Describe(Fields& fields) {
    fields.Required("view", view);
    fields.Required("badgeText", _badgeText);
    fields.Required("emptyPicture", _emptyPicture);
}

void CardSlot::Show(Card& card, const std::string& badge) {
    SetFilled(true);
    view->RenderMenuCard(card);
    view->sourceHighlightEffect->SetActive(false);
    _badgeText->SetText(badge);
}

void CardSlot::ShowCopies(Card& card, int copies) {
    Show(card, "x" + std::to_string(copies));
}

void CardSlot::ShowEmpty() {
    SetFilled(false);
}

Card* CardSlot::GetCard() const {
    // ShowEmpty does not clear the card in the view, so cardRepresented alone could name an old
    // one.
    return view->Object().IsActive() ? view->cardRepresented.Get() : nullptr;
}

void CardSlot::SetFilled(bool filled) {
    view->Object().SetActive(filled);
    _badgeText->Object().Parent()->SetActive(filled);
    _emptyPicture->SetActive(!filled);
}

}  // namespace tarnwick
