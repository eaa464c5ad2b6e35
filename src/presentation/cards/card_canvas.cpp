/*
 * Draws a full card face, moves it to its place in the hand and lets it be dragged. Rendering
 * binds the view to a card and draws it; battle events then redraw it or refresh its numbers. A
 * drag sets isBeingDragged, under which each frame moves the view to the pointer and the hand
 * layout leaves it alone, so that the two never compete for its position.
 */
#include "presentation/cards/card_canvas.h"

#include "engine/battle/player.h"
#include "platform/input/pointer.h"
#include "platform/screens/screen_fields.h"
#include "platform/screens/template.h"
#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

constexpr float kFanSeconds = 0.4F;
constexpr float kCloseEnough = 0.01F;
constexpr float kCarriedScale = 0.7F;
constexpr float kPickUpSeconds = 0.12F;

}  // namespace

void CardCanvas::Describe(Fields& fields) {
    fields.Required("faces", _faces);
    fields("showcase", _showcase);
}

void CardCanvas::RenderCard(Card& card) {
    Object().SetActive(true);
    Represent(card);
    Render();
}

void CardCanvas::RenderMenuCard(Card& card) {
    // Both flags are set before drawing, because the render reads them to keep the card face up
    // and to choose printed values.
    displayOnly = menuCard = true;
    RenderCard(card);
}

void CardCanvas::AnimateTo(const Pose& pose, float seconds) {
    GameObject& view = Object();
    // A view that is there already is left to whatever else it is doing.
    if (Distance(view.WorldPosition(), pose.position) < kCloseEnough &&
        std::abs(view.rotation - pose.rotation) < kCloseEnough &&
        std::abs(view.scale.x - pose.scale) < kCloseEnough) {
        return;
    }
    // Older tweens must go first, or they would keep pulling the view towards its former pose
    // while the new ones run.
    CancelTweens(view);
    TweenMove(view, pose.position, seconds);
    TweenRotate(view, pose.rotation, seconds);
    TweenScale(view, pose.scale, seconds);
}

void CardCanvas::AnimateToHandPosition(bool smallHandSize, const GameObject& anchor) {
    if (isBeingDragged) return;
    const Player& owner = *cardRepresented->controllingPlayer;
    const int count = Count(owner.cardsInHand);
    const int index = IndexOf(owner.cardsInHand, cardRepresented.Get());
    const Pose inFan = PoseInFan(index, count, smallHandSize, owner.IsPlayer1());
    // The fan pose is relative to the anchor, so its position goes through the anchor's matrix and
    // its scale is multiplied: 0.5 in the fan under an anchor scaled by 2 gives 1. The rotation is
    // used as it is.
    AnimateTo({anchor.WorldPlacement().matrix.Point(inFan.position), inFan.rotation,
               inFan.scale * anchor.scale.x},
              kFanSeconds);
    // Each call puts its view first among its siblings, so placing cards 0, 1 and 2 in turn leaves
    // them in the order 2, 1, 0.
    Object().SetSiblingIndex(0);
}

void CardCanvas::ListenToBattle() {
    Listen<&CardCanvas::OnCardStatusChanged>();
    // A showcase follows changes to its card but neither drags nor highlights.
    if (_showcase) return;
    Listen<&CardCanvas::OnDragBegun>();
    Listen<&CardCanvas::OnDragEnded>();
    Listen<&CardCanvas::OnHighlightsUpdated>();
}

void CardCanvas::OnCardStatusChanged(const CardStatusChangedEvent& change) {
    if (Follows(change.card)) Render();
}

// Costs also change with what else is in play, and no event tells the card of that.
void CardCanvas::OnHighlightsUpdated(const UpdateHighlightingEvent& highlighting) {
    if (displayOnly || !cardRepresented) return;
    ShowHighlights(highlighting);
    // The numbers belong to the face panel, which a face-down card is not showing.
    if (!_faceDown) ShowNumbers();
}

void CardCanvas::OnDragBegun(const BeginDraggingCardEvent& drag) {
    if (!Follows(drag.card)) return;
    isBeingDragged = true;
    _pickedUpAt = GetScene().Service<Pointer>().Position();
    CancelTweens(Object());
    Object().BringToFront();
}

// The pointer may have moved since the last frame, and where the card lies decides its fate.
void CardCanvas::OnDragEnded(const EndDraggingCardEvent& drag) {
    if (!Follows(drag.card)) return;
    FollowPointer();
    isBeingDragged = false;
}

void CardCanvas::OnViewUpdate(float /*seconds*/) {
    if (isBeingDragged) FollowPointer();
}

void CardCanvas::FollowPointer() {
    const auto& pointer = GetScene().Service<Pointer>();
    Object().SetScreenPosition(pointer.Position());
    // The lift happens once per drag. Until the pointer is clear of the starting place the card
    // keeps its tilt and size; after that the reset below makes later calls return here, so the
    // tweens are not restarted every frame.
    if (!_pickedUpAt || !pointer.IsDraggedFrom(*_pickedUpAt)) return;
    _pickedUpAt.reset();
    Object().BringToFront();
    TweenRotate(Object(), 0, kPickUpSeconds);
    TweenScale(Object(), kCarriedScale, kPickUpSeconds);
}

void CardCanvas::OnPointerClick(const PointerEvent& /*event*/) {
    if (!cardRepresented) return;
    Publish(PlayerClickedOnCardEvent{.card = &*cardRepresented, .cardCanvas = this});
}

}  // namespace tarnwick
