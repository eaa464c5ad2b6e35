/*
 * Keeps a pointer on one sight, or sweeps it from one sight to another. PointAt and Slide store
 * what to show and start the delay; OnUpdate then locates the sights anew on each call and moves
 * the object there. While GetRoute finds no route only the art is switched off, and the placement
 * itself is kept.
 */
#include "campaign/tutorial/tutorial_pointer.h"

#include <cmath>

#include "platform/screens/screen_fields.h"
#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

constexpr float kSlideSeconds = 1.4F;
/// How far a still pointer reaches over its sight's edge, in heights of the sight.
constexpr float kOverlap = 0.15F;
/// There is no room on the left of a sight within this fraction of the screen's width.
constexpr float kLeftMargin = 0.2F;

}  // namespace

void TutorialPointer::Describe(Fields& fields) {
    fields.Required("sights", _sights);
    fields.Required("art", _art);
}

void TutorialPointer::PointAt(Sight sight, float delay) {
    _from = sight;
    _to.reset();
    ShowAfter(delay);
}

void TutorialPointer::Slide(Sight from, Sight to, Ease ease, float delay) {
    _from = from;
    _to = to;
    _ease = ease;
    ShowAfter(delay);
}

void TutorialPointer::ShowAfter(float delay) {
    // Dropping a pending delay first lets the latest placement win.
    Hide();
    _secondsShown = 0;
    // The art stays off until OnUpdate has set a position, or it would flash at the old place.
    _art->SetActive(false);
    if (delay <= 0) return Object().SetActive(true);
    Object().After(delay, [this] { Object().SetActive(true); });
}

void TutorialPointer::Hide() {
    CancelTweens(Object());
    Object().SetActive(false);
}

bool TutorialPointer::ComesFromTheRight(const Rect& sight) const {
    // On a screen 1000 pixels wide, a sight centred at 150 lies left of 200, so the pointer stands
    // on its right.
    return sight.Center().x < GetScene().ScreenSize().x * kLeftMargin;
}

std::optional<TutorialPointer::Route> TutorialPointer::GetRoute() const {
    if (!Object().IsActive() || _sights->IsViewBlocked()) return std::nullopt;
    const std::optional<Rect> from = _sights->Locate(_from);
    const std::optional<Rect> to = _sights->Locate(_to.value_or(_from));
    if (!from || !to) return std::nullopt;
    if (_to) return Route{from->Center(), to->Center()};

    const float overlap = from->Size().y * kOverlap;
    const Vec2 tip{ComesFromTheRight(*from) ? from->max.x - overlap : from->min.x + overlap,
                   from->Center().y};
    return Route{tip, tip};
}

void TutorialPointer::OnUpdate(float seconds) {
    _secondsShown += seconds;
    const std::optional<Route> route = GetRoute();
    _art->SetActive(route.has_value());
    if (!route) return;

    // After 2.1 seconds the second sweep is 0.7 seconds old, which is half way before easing.
    const float gone = Eased(_ease, std::fmod(_secondsShown, kSlideSeconds) / kSlideSeconds);
    Object().SetScreenPosition(route->from + (route->to - route->from) * gone);
    // GetRoute has just located this sight, so the result holds a value.
    Object().scale.x = !_to && ComesFromTheRight(*_sights->Locate(_from)) ? -1 : 1;
}

}  // namespace tarnwick
