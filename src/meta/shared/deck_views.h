#pragma once

#include <vector>

#include "engine/core/forward.h"
#include "platform/scene/component.h"

// How every mode shows a hero's deck and skills.

namespace tarnwick {

class CardSlotPanel;
class Label;
class Template;

/// A scrolling list with a row for each different card, by cost and name. Its templates are
/// `DeckList` and, in a titled panel with the number of cards, `DeckPanel`.
class DeckList : public Component {
public:
    /// The parent of the rows.
    Handle<GameObject> deckListTransform;

    void Describe(Fields& fields) override;

    /// `deck` holds one entry for each copy.
    void ShowDeck(const std::vector<Card*>& deck);
    std::vector<CardSlotPanel*> Rows() const;

private:
    const Template* _cardSlotPrefab = nullptr;
    /// Optional.
    Handle<Label> _deckCardsText;
};

/// The equipped skills, and a mark for each of the three places that is free. Its template is
/// `SkillRow`.
class SkillRow : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowSkills(const std::vector<Card*>& skills);

private:
    const Template* _cardOnBoardCanvasPrefab = nullptr;
    const Template* _skillPlaceHolderImagePrefab = nullptr;
};

}  // namespace tarnwick
