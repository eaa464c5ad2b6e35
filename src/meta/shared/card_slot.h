#pragma once

#include <string>

#include "engine/core/forward.h"
#include "platform/scene/component.h"

namespace tarnwick {

class CardCanvas;
class Label;

/// A place for one card of a grid or a shelf, with a badge for its copies or its price. Its
/// templates are `CardSlot` and `SaleSlot`.
class CardSlot : public Component {
public:
    Handle<CardCanvas> view;

    void Describe(Fields& fields) override;

    void Show(Card& card, const std::string& badge);
    void ShowCopies(Card& card, int copies);
    void ShowEmpty();
    /// Null while the slot is empty.
    Card* GetCard() const;

private:
    void SetFilled(bool filled);

    /// Its parent is the badge.
    Handle<Label> _badgeText;
    Handle<GameObject> _emptyPicture;
};

}  // namespace tarnwick
