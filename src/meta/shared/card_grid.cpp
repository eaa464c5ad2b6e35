/*
 * Draws a card list as pages of slots. ShowCards keeps the full list for counting copies and a
 * distinct, sorted one for display. Page turns and width changes then go through DrawPage, which
 * works out columns and page size anew before it fills the slots.
 */
#include "meta/shared/card_grid.h"

#include "meta/shared/card_lists.h"
#include "meta/shared/card_slot.h"
#include "platform/screens/screen_fields.h"
#include "platform/widgets/layouts.h"

namespace tarnwick {
namespace {

constexpr float kColumnWidth = 162;
constexpr int kRows = 2;

}  // namespace

void CardGrid::Describe(Fields& fields) {
    fields.Required("slots", _layout);
    fields.Required("slotPrefab", _slotPrefab);
    fields.Required("pageButtons", _pageButtons);
}

void CardGrid::Offer(Operations& operations) {
    operations("NextPage", &CardGrid::NextPage);
    operations("PrevPage", &CardGrid::PrevPage);
}

GameObject& CardGrid::Slots() const {
    return _layout->Object();
}

void CardGrid::ShowCards(const std::vector<Card*>& cards) {
    _copies = cards;
    displayCards = SortedByCostAndName(DistinctCards(cards));
    DrawPage();
}

void CardGrid::NextPage() {
    pageNumber = pageNumber < LastPage() ? pageNumber + 1 : 0;
    DrawPage();
}

void CardGrid::PrevPage() {
    pageNumber = pageNumber > 0 ? pageNumber - 1 : LastPage();
    DrawPage();
}

// The window may have changed its shape.
void CardGrid::OnUpdate(float /*seconds*/) {
    if (!Slots().Children().empty() && _layout->columns != ColumnsThatFit()) DrawPage();
}

int CardGrid::ColumnsThatFit() const {
    // A width of 700 gives 4 columns. The minimum of one keeps maxCards above zero, by which
    // LastPage divides.
    return std::max(static_cast<int>(Slots().LocalRect().Size().x / kColumnWidth), 1);
}

int CardGrid::LastPage() const {
    // With 8 cards to a page, 16 cards end on page 1 and 17 on page 2. An empty list still has
    // page 0.
    return std::max(Count(displayCards) - 1, 0) / maxCards;
}

// Slots are made once, and used again for every page.
void CardGrid::DrawPage() {
    _layout->columns = ColumnsThatFit();
    maxCards = kRows * _layout->columns;
    // This needs the new maxCards. If 17 cards go from 8 to 10 a page, page 2 no longer exists and
    // page 1 is shown.
    pageNumber = std::min(pageNumber, LastPage());
    while (Count(Slots().Children()) < maxCards) _slotPrefab->Clone(Slots());

    for (int place = 0; place < Count(Slots().Children()); ++place) {
        auto& slot = Slots().Children()[place]->Get<CardSlot>();
        const int index = pageNumber * maxCards + place;
        // Slots left over from a wider window are switched off, not destroyed.
        slot.Object().SetActive(place < maxCards);
        if (index < Count(displayCards)) {
            Card& card = *displayCards[index];
            slot.ShowCopies(card, GetCopiesOfCardInList(card, _copies));
        } else {
            slot.ShowEmpty();
        }
    }
    _layout->Arrange();
    for (const Handle<GameObject>& button : _pageButtons) button->SetActive(LastPage() > 0);
}

}  // namespace tarnwick
