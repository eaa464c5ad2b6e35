#pragma once

#include "engine/core/view_events.h"
#include "meta/hub/menu.h"
#include "platform/geometry/vec2.h"
#include "platform/input/pointer_listener.h"

namespace tarnwick {

/// A menu whose cards move between its areas, by drag and drop or by a double tap.
class CardMovingMenu : public Menu {
public:
    static constexpr float kDoubleTapSeconds = 0.3F;

    Handle<Card> cardBeingDragged;
    int areaDraggedFrom = 0;
    /// The last area that the pointer entered. It stays the drop area when the pointer leaves it.
    int areaDraggedOver = 0;

    void Describe(Fields& fields) override;

    /// Whether a drop now would move the dragged card.
    bool ShouldHighlightArea() const;
    virtual void HideExpandedCard() = 0;

protected:
    /// Whether the card may go from `areaDraggedFrom` to `areaDraggedOver`.
    virtual bool AcceptsDrop(const Card& card) const = 0;
    virtual void Drop(Card& card) = 0;
    /// Every press on a card starts a drag; a tap is one that ends where it began.
    virtual void DraggingCard(Card& card, const CardCanvas* view);
    /// Ends the drag without a drop.
    virtual void StopDragging();

    /// Whether a tap now is the second of a double tap, on whichever card the first one was.
    bool IsSecondTap() const { return _tapTimer > 0; }
    void AwaitSecondTap();
    void ForgetFirstTap() { _tapTimer = 0; }

    // A subclass that overrides these calls them too.
    void OnStart() override;
    void OnUpdate(float seconds) override;

private:
    void OnHidden() override { StopDragging(); }
    void OnCardPressed(const PlayerPressedMenuCardEvent& press);
    void DraggingCardEnded(Card& card);

    Handle<CardCanvas> _cardBeingDraggedShadow;
    Vec2 _initialTouchPos;
    float _tapTimer = 0;
};

/// One area of the `CardMovingMenu` above it. It lights up while a drop on it would move a card,
/// and a tap on it puts the zoomed card away.
class DeckbuilderDeckArea : public Component, public PointerListener {
public:
    void Describe(Fields& fields) override;

private:
    CardMovingMenu& Owner() const;
    void OnUpdate(float seconds) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    int _deckAreaInt = 0;
    Handle<GameObject> _highlightImage;
    bool _hovered = false;
};

}  // namespace tarnwick
