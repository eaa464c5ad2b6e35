#pragma once

#include "platform/input/pointer_listener.h"
#include "platform/screens/operations.h"

namespace tarnwick {

struct Picture;

/// Runs an operation when tapped. It sinks and darkens while pressed, and is dull when disabled.
class Button : public Component, public PointerListener {
public:
    Operation onClick;
    /// Runs as soon as the button is pressed.
    Operation onPress;

    void SetInteractable(bool interactable);
    bool IsInteractable() const { return _interactable; }

    static constexpr const char* kMainField = "onClick";
    void Describe(Fields& fields) override;
    bool IsLive() const override { return _interactable && (onClick || onPress); }

private:
    void OnCreate() override { ShowState(); }
    void OnHidden() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void ShowState();

    bool _interactable = true;
    /// A flat button does not change its look: a backdrop that takes taps.
    bool _flat = false;
    const Picture* _disabledPicture = nullptr;

    /// The picture that the disabled one has taken the place of.
    const Picture* _enabledPicture = nullptr;
    bool _held = false;
    bool _hovered = false;
};

/// Keeps the pointer from whatever lies behind its object.
class Blocker : public Component, public PointerListener {
public:
    bool IsLive() const override { return false; }
};

}  // namespace tarnwick
