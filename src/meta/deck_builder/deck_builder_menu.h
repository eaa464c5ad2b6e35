#pragma once

#include <string>
#include <vector>

#include "meta/shared/card_moving_menu.h"

namespace tarnwick {

class CardFilters;
class CardGrid;
class DeckList;
class HeroCards;
class Image;
class SkillRow;
struct Picture;

/// The hero menu's second page, on which cards move between the hero's collection, deck and
/// skills. Every change is saved at once.
class DeckBuilderMenu : public CardMovingMenu {
public:
    Handle<CardGrid> collection;
    Handle<DeckList> deckList;
    Handle<SkillRow> skillRow;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowMenu();
    /// Takes one copy out of the deck or the skills, or puts a free copy in. A skill that is
    /// equipped always comes out.
    void MoveCard(Card& card, bool removeCard);
    // The slots of the saved decks are 1 to 3.
    void LoadDeck(int slot);
    void SaveDeck(int slot);
    void HideExpandedCard() override;

private:
    void OnStart() override;
    HeroCards& Cards() const;
    std::string Localised(const std::string& text) const;
    void Notify(const std::string& text) const;

    void RenderLists();
    void DrawCardList();
    void DrawDeckList();
    void DrawSkillList();
    void DrawSavedDecks();
    void OnFiltersChanged();

    /// Whether the card went in.
    bool PutIn(Card& card);
    void OnSlotClicked(const PlayerClickedCardSlotEvent& doubleTap);
    void OnCardClicked(const PlayerClickedOnCardEvent& tap);
    bool AcceptsDrop(const Card& card) const override;
    void Drop(Card& card) override;
    void DraggingCard(Card& card, const CardCanvas* view) override;
    void StopDragging() override;

    void PressButtonDeck(int slot);
    /// Asks `question` about a slot, and on a yes runs `action` with that slot.
    void ConfirmForSlot(const std::string& question, int slot,
                        void (DeckBuilderMenu::*action)(int));
    void PressDeckCount();
    void EmptyDeck();

    Handle<CardFilters> _filters;
    // The hints at where a dragged card belongs.
    Handle<Image> _skillTargetImage;
    Handle<Image> _deckTargetImage;
    const Picture* _normalDeckSprite = nullptr;
    const Picture* _emptyDeckSprite = nullptr;
    std::vector<Handle<Image>> _savedDeckImages;
};

}  // namespace tarnwick
