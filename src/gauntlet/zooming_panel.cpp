/*
 * Sorts the card taps of a panel: one on the zoomed card puts it away, and any other goes to
 * OnCardTapped, which a derived panel can replace or extend.
 */
#include "gauntlet/zooming_panel.h"

#include "platform/screens/screen_fields.h"
#include "presentation/cards/expanded_card_canvas.h"

namespace tarnwick {

void ZoomingPanel::Describe(Fields& fields) {
    fields.Required("expandedCard", expandedCard);
}

void ZoomingPanel::Offer(Operations& operations) {
    operations("HideExpandedCard", &ZoomingPanel::HideExpandedCard);
}

void ZoomingPanel::OnCreate() {
    Listen<&ZoomingPanel::OnCardClicked>();
}

void ZoomingPanel::Open() {
    Object().SetActive(true);
    HideExpandedCard();
}

void ZoomingPanel::HideMenu() {
    HideExpandedCard();
    Menu::HideMenu();
}

void ZoomingPanel::HideExpandedCard() {
    expandedCard->Hide();
}

void ZoomingPanel::OnCardClicked(const PlayerClickedOnCardEvent& tap) {
    if (!Object().IsShown()) return;
    // Tested first, because the zoomed card reports its taps through the same event and would
    // otherwise be treated as a newly tapped card.
    if (expandedCard == tap.cardCanvas) return HideExpandedCard();
    OnCardTapped(*tap.card);
}

void ZoomingPanel::OnCardTapped(Card& card) {
    expandedCard->RenderMenuCard(card);
    expandedCard->ZoomIn();
}

}  // namespace tarnwick
