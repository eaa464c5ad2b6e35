/*
 * Drag, wheel and the check in each frame all go through PanBy, which limits the position and
 * stands back while a tween moves the content. GlideTo limits its target beforehand instead.
 */
#include "platform/widgets/pan_view.h"

#include <utility>

#include "platform/screens/screen_fields.h"
#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

constexpr float kUnitsPerNotch = 60;

}  // namespace

void PanView::Describe(Fields& fields) {
    fields.Required("content", _content);
}

Vec2 PanView::Clamped(Vec2 contentPosition) const {
    // Half of what sticks out, as the content rests in the middle. Content 1000 wide in a view of
    // 400 may move from -300 to 300; content that fits stays at 0.
    const Vec2 slack = (_content->size * _content->scale - Object().LocalRect().Size()) / 2;
    const auto within = [](float value, float limit) {
        return limit > 0 ? std::clamp(value, -limit, limit) : 0;
    };
    return {within(contentPosition.x, slack.x), within(contentPosition.y, slack.y)};
}

void PanView::GlideTo(Vec2 point, float seconds) {
    // An earlier glide would go on pulling at the same position.
    CancelTweens(*_content);
    // To bring a point to the middle, the content moves the opposite way, by the point's distance
    // at the content's scale.
    TweenMoveLocal(*_content, Clamped(-point * _content->scale), seconds,
                   {.ease = Ease::InOutSine});
}

void PanView::PanBy(Vec2 distance) {
    if (!IsTweening(*_content)) _content->position = Clamped(_content->position + distance);
}

// The window may have changed its shape.
void PanView::OnUpdate(float /*seconds*/) {
    PanBy({});
}

bool PanView::OnDragBegin(const PointerEvent& event) {
    _lastDragPlace = Object().ScreenToLocal(event.pressPosition);
    return true;
}

void PanView::OnDrag(const PointerEvent& event) {
    const Vec2 place = Object().ScreenToLocal(event.position);
    // The last place is updated even while a glide blocks the pan, so the content does not jump
    // afterwards.
    PanBy(place - std::exchange(_lastDragPlace, place));
}

bool PanView::OnWheel(float notches) {
    PanBy({0, -notches * kUnitsPerNotch});
    return true;
}

}  // namespace tarnwick
