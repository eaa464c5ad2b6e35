#include "presentation/battle/arrow_control.h"

#include "platform/graphics/line.h"
#include "platform/input/pointer.h"
#include "platform/screens/screen_fields.h"
#include "presentation/battle/visual_card_system.h"

namespace tarnwick {
namespace {

/// From the middle of the head to its tip, which is at the pointer.
constexpr float kHeadLength = 20;
/// How far the shaft bows out, as a fraction of its length.
constexpr float kBow = 0.22F;

}  // namespace

void ArrowControl::Describe(Fields& fields) {
    fields.Required("topArrow", _topArrow);
    fields.Required("middleArrow", _middleArrow);
    fields.Required("baseArrow", _baseArrow);
}

void ArrowControl::OnStart() {
    Listen<&ArrowControl::OnGameSetup>();
    Listen<&ArrowControl::OnArrowBegin>();
    Listen<&ArrowControl::OnArrowEnd>();
    Object().SetActive(false);
}

void ArrowControl::OnGameSetup(const SetupGameEvent& /*setup*/) {
    Object().SetActive(false);
}

void ArrowControl::OnArrowBegin(const BeginSourceCardEvent& aim) {
    _source = CS().FindViewOf(*aim.card);
    Object().SetActive(true);
    Aim();
}

void ArrowControl::OnArrowEnd(const EndSourceCardEvent& /*aim*/) {
    Object().SetActive(false);
}

void ArrowControl::Aim() {
    if (!_source) return Object().SetActive(false);
    const Vec2 base = Object().ScreenToLocal(_source->ScreenPosition());
    const Vec2 tip = Object().ScreenToLocal(GetScene().Service<Pointer>().Position());
    const Vec2 way = tip - base;

    // The bow is always upwards, and flattens as the arrow comes upright, so it never flips.
    const Vec2 bend = Lerp(base, tip, 0.5F) + Vec2{-way.y, way.x} * (way.Normalized().x * kBow);
    const Vec2 heading = (tip - bend).Normalized();
    _topArrow->position = tip - heading * kHeadLength;
    _topArrow->rotation = heading.Angle() - 90;
    _middleArrow->SetCurve(base, bend, _topArrow->position);
    _baseArrow->position = base;
    // There is no room for an arrow until the pointer has left the middle of the card.
    Object().opacity = std::clamp(way.Length() / kHeadLength - 1.5F, 0.0F, 1.0F);
}

}  // namespace tarnwick
