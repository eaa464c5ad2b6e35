#pragma once

#include "platform/input/pointer_listener.h"
#include "platform/screens/operations.h"

namespace tarnwick {

/// A number that is set by moving a knob across the knob's parent.
class Slider : public Component, public PointerListener {
public:
    /// Runs when the player changes the value; not after `SetValue`.
    Operation onChange;

    float Value() const { return _value; }
    /// Kept within the slider's range.
    void SetValue(float value);

    static constexpr const char* kMainField = "onChange";
    void Describe(Fields& fields) override;

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool OnDragBegin(const PointerEvent& /*event*/) override { return true; }
    void OnDrag(const PointerEvent& event) override;

    Handle<GameObject> _knob;
    Handle<GameObject> _bar;
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace tarnwick
