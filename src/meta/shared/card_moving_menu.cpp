/*
 * Runs a drag from the press on a card to the release of the pointer. The press event starts it,
 * OnUpdate moves the shadow and notices the release, and the subclass decides through AcceptsDrop
 * and Drop what happens then. The deck areas feed in the target by writing areaDraggedOver on the
 * menu above them.
 */
#include "meta/shared/card_moving_menu.h"

#include "platform/input/pointer.h"
#include "platform/screens/screen_fields.h"
#include "platform/time/tweens.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {
namespace {

/// The wait keeps a plain tap from flashing the shadow.
constexpr float kShadowDelay = 0.3F;
constexpr float kShadowFadeSeconds = 0.4F;

}  // namespace

void CardMovingMenu::Describe(Fields& fields) {
    fields.Required("cardBeingDraggedShadow", _cardBeingDraggedShadow);
}

void CardMovingMenu::OnStart() {
    Listen<&CardMovingMenu::OnCardPressed>();
}

void CardMovingMenu::AwaitSecondTap() {
    _tapTimer = kDoubleTapSeconds;
}

bool CardMovingMenu::ShouldHighlightArea() const {
    return cardBeingDragged && AcceptsDrop(*cardBeingDragged);
}

void CardMovingMenu::OnCardPressed(const PlayerPressedMenuCardEvent& press) {
    if (!Object().IsShown()) return;
    StopDragging();
    DraggingCard(*press.card, press.cardCanvas);
}

void CardMovingMenu::DraggingCard(Card& card, const CardCanvas* /*view*/) {
    cardBeingDragged = &card;
    // The area last entered before the press is taken as the one the card comes from.
    areaDraggedFrom = areaDraggedOver;
    _initialTouchPos = GetScene().Service<Pointer>().Position();

    _cardBeingDraggedShadow->RenderMenuCard(card);
    TweenAppear(_cardBeingDraggedShadow->Object(), kShadowFadeSeconds, {.delay = kShadowDelay});
}

void CardMovingMenu::OnUpdate(float seconds) {
    // The countdown comes before the return below, because the time between two taps passes mostly
    // without a drag.
    if (_tapTimer > 0) _tapTimer -= seconds;
    if (!cardBeingDragged) return;

    const auto& pointer = GetScene().Service<Pointer>();
    if (pointer.IsDraggedFrom(_initialTouchPos)) HideExpandedCard();
    _cardBeingDraggedShadow->Object().SetScreenPosition(pointer.Position());
    if (!pointer.IsDown()) DraggingCardEnded(*cardBeingDragged);
}

void CardMovingMenu::DraggingCardEnded(Card& card) {
    // The drag ends first, so Drop runs with no card held. The area numbers are not reset here,
    // and AcceptsDrop still needs them.
    StopDragging();
    if (AcceptsDrop(card)) Drop(card);
}

void CardMovingMenu::StopDragging() {
    cardBeingDragged = nullptr;
    // After a tap shorter than the 0.3 second delay, the fade-in is still waiting and would bring
    // the shadow up with no drag going on.
    CancelTweens(_cardBeingDraggedShadow->Object());
    _cardBeingDraggedShadow->Object().SetActive(false);
}

void DeckbuilderDeckArea::Describe(Fields& fields) {
    fields.Required("deckAreaInt", _deckAreaInt);
    fields.Required("highlightImage", _highlightImage);
}

CardMovingMenu& DeckbuilderDeckArea::Owner() const {
    return Required(Object().GetComponentInParents<CardMovingMenu>());
}

void DeckbuilderDeckArea::OnUpdate(float /*seconds*/) {
    // The owner judges by the last area entered, even after the pointer has left it, so the area
    // adds its own hover test.
    _highlightImage->SetActive(_hovered && Owner().ShouldHighlightArea());
}

void DeckbuilderDeckArea::OnPointerEnter(const PointerEvent& /*event*/) {
    _hovered = true;
    Owner().areaDraggedOver = _deckAreaInt;
}

void DeckbuilderDeckArea::OnPointerExit(const PointerEvent& /*event*/) {
    _hovered = false;
}

void DeckbuilderDeckArea::OnPointerClick(const PointerEvent& /*event*/) {
    Owner().HideExpandedCard();
}

}  // namespace tarnwick
