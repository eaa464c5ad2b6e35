/*
 * Pointer events and SetInteractable only set flags, and ShowState then derives the whole look
 * from them, so a change of any flag must be followed by a call to it. The operations come last in
 * their handlers, when flags and look already agree.
 */
#include "platform/widgets/button.h"

#include <utility>

#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

constexpr float kPressedScale = 0.95F;
constexpr float kPressedBrightness = 0.8F;
constexpr float kDisabledBrightness = 0.6F;

}  // namespace

void Button::Describe(Fields& fields) {
    fields("onClick", onClick);
    fields("onPress", onPress);
    fields("interactable", _interactable);
    fields("flat", _flat);
    fields("disabledPicture", _disabledPicture);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

void Button::ShowState() {
    if (_flat) return;
    GameObject& object = Object();
    // Sliding off a held button gives it its normal look again, and sliding back makes it sink
    // once more.
    const bool pressed = _interactable && _held && _hovered;
    object.drawnScale = pressed ? kPressedScale : 1;
    object.brightness = pressed ? kPressedBrightness : _interactable ? 1 : kDisabledBrightness;

    auto* image = _disabledPicture ? object.GetComponent<Image>() : nullptr;
    // Nothing to do if the picture already fits the state. Without this, a second call while
    // disabled would store the disabled picture in `_enabledPicture`, and the real one would be
    // lost.
    if (!image || _interactable == (image->picture != _disabledPicture)) return;
    if (_interactable) {
        image->picture = _enabledPicture;
    } else {
        _enabledPicture = std::exchange(image->picture, _disabledPicture);
    }
}

void Button::OnHidden() {
    // Otherwise a button hidden while held could still look pressed when it is shown again.
    _held = false;
    ShowState();
}

// Operations run as copies, because one may bind the button anew.
void Button::OnPointerDown(const PointerEvent& /*event*/) {
    _held = true;
    ShowState();
    if (_interactable && onPress) Operation{onPress}();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (_interactable && onClick) Operation{onClick}();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    _held = false;
    ShowState();
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) {
    _hovered = true;
    ShowState();
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    _hovered = false;
    ShowState();
}

}  // namespace tarnwick
