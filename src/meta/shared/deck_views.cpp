/*
 * Builds the rows of a deck list and the places of a skill row from templates. Each call destroys
 * the old children and clones new ones, then has the layout arrange them, so nothing carries over
 * from the deck or hero shown before.
 */
#include "meta/shared/deck_views.h"

#include "meta/hero/hero_cards.h"
#include "meta/shared/card_lists.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/layouts.h"
#include "presentation/cards/card_on_board_canvas.h"
#include "presentation/cards/card_slot_panel.h"

namespace tarnwick {
namespace {

constexpr float kHeightPerCard = 80;
constexpr float kSkillScale = 1.4F;

}  // namespace

void DeckList::Describe(Fields& fields) {
    fields.Required("deckListTransform", deckListTransform);
    fields.Required("cardSlotPrefab", _cardSlotPrefab);
    fields("deckCardsText", _deckCardsText);
}

void DeckList::ShowDeck(const std::vector<Card*>& deck) {
    deckListTransform->DestroyChildren();
    // The rows come from the distinct cards, but the copies are counted in the full deck: three of
    // one card make a single row with the number 3.
    for (Card* card : SortedByCostAndName(DistinctCards(deck))) {
        _cardSlotPrefab->Clone<CardSlotPanel>(*deckListTransform)
            .RenderCard(*card, GetCopiesOfCardInList(*card, deck));
    }
    deckListTransform->size.y = kHeightPerCard * static_cast<float>(Count(deck));
    deckListTransform->Get<Layout>().Arrange();
    // This number counts copies, not rows.
    if (_deckCardsText) _deckCardsText->SetNumber(Count(deck));
}

std::vector<CardSlotPanel*> DeckList::Rows() const {
    std::vector<CardSlotPanel*> rows;
    // The pointers hold until the next ShowDeck, which destroys these rows.
    for (const GameObject* row : deckListTransform->Children()) {
        rows.push_back(&row->Get<CardSlotPanel>());
    }
    return rows;
}

void SkillRow::Describe(Fields& fields) {
    fields.Required("cardOnBoardCanvasPrefab", _cardOnBoardCanvasPrefab);
    fields.Required("skillPlaceHolderImagePrefab", _skillPlaceHolderImagePrefab);
}

void SkillRow::ShowSkills(const std::vector<Card*>& skills) {
    Object().DestroyChildren();
    for (Card* skill : skills) {
        auto& view = _cardOnBoardCanvasPrefab->Clone<CardOnBoardCanvas>(Object());
        view.RenderMenuCard(*skill);
        view.Object().SetScale(kSkillScale);
    }
    // The count goes on from the last skill: one skill with three places leaves places 1 and 2 to
    // be marked. A full row gets no marks.
    for (int place = Count(skills); place < HeroCards::kMaxSkills; ++place) {
        _skillPlaceHolderImagePrefab->Clone(Object());
    }
    Object().Get<Layout>().Arrange();
}

}  // namespace tarnwick
