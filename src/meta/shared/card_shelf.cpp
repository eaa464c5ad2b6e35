/*
 * Fills a fixed row of slots with offers and spaces them to suit the width. The slots are the
 * children of this object, looked up afresh at each call, and the cards they show are the only
 * record of what is on offer.
 */
#include "meta/shared/card_shelf.h"

#include "meta/shared/card_slot.h"
#include "platform/widgets/layouts.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {
namespace {

constexpr float kNarrowWidth = 480;
constexpr float kNarrowSpacing = 90;
constexpr float kSpacingPerWidth = 0.24F;

}  // namespace

std::vector<CardSlot*> CardShelf::Slots() const {
    std::vector<CardSlot*> slots;
    for (const GameObject* child : Object().Children()) slots.push_back(&child->Get<CardSlot>());
    return slots;
}

void CardShelf::ShowOffers(const std::vector<Card*>& cards,
                           const std::function<int(Card&)>& priceOf) {
    const std::vector<CardSlot*> slots = Slots();
    for (int i = 0; i < Count(slots); ++i) {
        // Cards beyond the number of slots are left out, and slots beyond the number of cards are
        // emptied.
        if (i < Count(cards)) {
            slots[i]->Show(*cards[i], std::to_string(priceOf(*cards[i])));
        } else {
            slots[i]->ShowEmpty();
        }
    }
    SpreadSlots();
}

void CardShelf::Select(const Card* card) {
    for (const CardSlot* slot : Slots()) {
        // An empty slot also returns null, so a null card needs its own test to light nothing.
        slot->view->sourceHighlightEffect->SetActive(card && slot->GetCard() == card);
    }
}

CardSlot* CardShelf::SlotOf(const Card& card) const {
    return FirstWhere(Slots(), [&](const CardSlot* slot) { return slot->GetCard() == &card; });
}

void CardShelf::OnUpdate(float /*seconds*/) {
    SpreadSlots();
}

void CardShelf::SpreadSlots() {
    const float width = Object().LocalRect().Size().x;
    auto& grid = Object().Get<GridLayout>();
    // A width of 480 gives a spacing of 90, and 580 gives 100 * 0.24 + 90 = 114.
    grid.SetHorizontalSpacing((width - kNarrowWidth) * kSpacingPerWidth + kNarrowSpacing);
    grid.Arrange();
}

}  // namespace tarnwick
