/*
 * SetValue turns the value into a fraction for the anchors of knob and bar, and OnDrag turns a
 * pointer position back into a value. A press runs OnDrag too, so the knob jumps to it.
 */
#include "platform/widgets/slider.h"

#include "platform/screens/screen_fields.h"

namespace tarnwick {

void Slider::Describe(Fields& fields) {
    fields("onChange", onChange);
    fields.Required("knob", _knob);
    fields.Required("bar", _bar);
    fields("min", _min);
    fields("max", _max);
    fields("value", _value);
    // SetValue divides by this difference.
    if (_max <= _min) fields.Entry().Fail("max must be above min");
    SetValue(_value);
}

void Slider::SetValue(float value) {
    _value = std::clamp(value, _min, _max);
    const float fraction = (_value - _min) / (_max - _min);
    _knob->anchorMin.x = _knob->anchorMax.x = _bar->anchorMax.x = fraction;
}

void Slider::OnDrag(const PointerEvent& event) {
    const GameObject& track = *_knob->Parent();
    const Rect rect = track.LocalRect();
    if (rect.Size().x <= 0) return;
    const float before = _value;
    // On a track 200 wide with a range from 0 to 10, a pointer 50 from the left gives 2.5.
    SetValue(Lerp(_min, _max, (track.ScreenToLocal(event.position) - rect.min).x / rect.Size().x));
    // Compared after limiting, so dragging on beyond an end does not run the operation again.
    if (_value != before && onChange) onChange();
}

}  // namespace tarnwick
