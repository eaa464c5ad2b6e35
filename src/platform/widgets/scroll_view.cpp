/*
 * The sums run along one axis: Along turns a point into a distance that grows from start to end,
 * for either direction. All movement ends in ScrollBy, which keeps the content within its ends. A
 * drag moves the content at once and adds up its distance, from which OnUpdate measures a speed
 * that carries the content on after release.
 */
#include "platform/widgets/scroll_view.h"

#include <utility>

#include "platform/input/pointer.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

constexpr float kUnitsPerNotch = 60;
/// How quickly, per second, a flick dies away and the measured speed follows the finger.
constexpr float kFriction = 4;
constexpr float kGrip = 25;
// In units per second; a slower glide stops at once.
constexpr float kSlowestGlide = 10;
// As a share of the track, so that the thumb of very long content stays visible.
constexpr float kShortestThumb = 0.1F;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields("thumb", _thumb);
    fields("horizontal", _horizontal);
    // Must follow the reading of `content`, whose parent is the window.
    _content->Parent()->clips = true;
}

ScrollView::Lengths ScrollView::Extent() const {
    const Rect window = _content->Parent()->LocalRect();
    const Rect content = _content->PlacedIn({{}, window}).Bounds();
    // If a list's top lies 50 above the window's top, its start is 50 less along the axis, so
    // `scrolled` is 50.
    return {LengthOf(window), LengthOf(content), StartOf(window) - StartOf(content)};
}

void ScrollView::ScrollBy(float distance) {
    const Lengths lengths = Extent();
    // The result is limited, not the distance, so even a distance of 0 pulls content back that has
    // become too short. With 90 scrolled of a slack of 100, a distance of 30 moves it by 10.
    const float allowed = std::clamp(lengths.scrolled + distance, 0.0F, lengths.Slack());
    _content->position += (_horizontal ? Vec2{-1, 0} : Vec2{0, 1}) * (allowed - lengths.scrolled);
}

void ScrollView::ScrollToStart() {
    _speed = 0;
    ScrollBy(-Extent().scrolled);
}

void ScrollView::Reveal(const GameObject& object) {
    const Placement window = _content->Parent()->ScreenPlacement();
    const Rect wanted = window.matrix.Inverse().Bounds(object.ScreenPlacement().Bounds());
    const float start = StartOf(wanted) - StartOf(window.rect);
    const float beyondEnd = start + LengthOf(wanted) - LengthOf(window.rect);
    _speed = 0;
    // For a window of 100, an object 20 long at 130 needs 50, one at -30 needs -30, and one in
    // full view needs 0. For an object longer than the window, the smaller value keeps its start
    // in view.
    ScrollBy(std::min(start, std::max(beyondEnd, 0.0F)));
}

// A drag across the way of scrolling is left to others, so that a row can be pulled out of a list.
bool ScrollView::OnDragBegin(const PointerEvent& event) {
    const Vec2 moved = event.position - event.pressPosition;
    _dragging = IsLive() && _horizontal == (std::abs(moved.x) > std::abs(moved.y));
    // Taken from the press, so that the first drag event also covers the way moved before the drag
    // began.
    _lastDragPlace = Along(_content->Parent()->ScreenToLocal(event.pressPosition));
    _speed = 0;
    return _dragging;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float place = Along(_content->Parent()->ScreenToLocal(event.position));
    const float distance = std::exchange(_lastDragPlace, place) - place;
    _draggedThisFrame += distance;
    ScrollBy(distance);
}

bool ScrollView::OnWheel(float notches) {
    _speed = 0;
    ScrollBy(-notches * kUnitsPerNotch);
    return true;
}

void ScrollView::OnUpdate(float seconds) {
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (_dragging && seconds > 0) {
        // The exponent makes the smoothing independent of the frame rate. At 60 frames per second
        // about a third of the new measurement is taken in each frame, so a finger that rests
        // before letting go leaves little speed.
        _speed = Lerp(dragged / seconds, _speed, std::exp(-kGrip * seconds));
    } else if (std::abs(_speed) < kSlowestGlide || GetScene().Service<Pointer>().WasPressed()) {
        _speed = 0;
    } else {
        _speed *= std::exp(-kFriction * seconds);
    }
    // Also when at rest, because the content may have changed its size.
    ScrollBy(_dragging ? 0 : _speed * seconds);
    if (_thumb) PlaceThumb();
}

void ScrollView::PlaceThumb() const {
    const Lengths lengths = Extent();
    _thumb->Parent()->SetActive(lengths.Slack() > 0);
    if (lengths.Slack() <= 0) return;
    // A window of 200 over content of 800 gives a share of 0.25; with 300 of 600 scrolled, the
    // thumb starts at 0.75 * 0.5 = 0.375.
    const float share = std::max(lengths.window / lengths.content, kShortestThumb);
    const float start = (1 - share) * lengths.scrolled / lengths.Slack();
    // Vertical anchors count from the bottom, hence the subtraction from 1.
    _thumb->anchorMin = _horizontal ? Vec2{start, 0} : Vec2{0, 1 - start - share};
    _thumb->anchorMax = _horizontal ? Vec2{start + share, 1} : Vec2{1, 1 - start};
}

}  // namespace tarnwick
