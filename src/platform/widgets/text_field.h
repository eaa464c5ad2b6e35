#pragma once

#include <string>

#include "platform/input/keyboard.h"
#include "platform/input/pointer_listener.h"
#include "platform/screens/operations.h"

namespace tarnwick {

class Label;

/// One line that the player types. A tap gives it the keyboard; Enter or a tap elsewhere ends that.
/// What the fonts cannot draw is not taken when typed.
class TextField : public TextReceiver, public PointerListener {
public:
    /// These run after what the player does; not after `SetText`.
    Operation onChange;
    Operation onSubmit;

    std::string Text() const;
    /// Control characters, and whatever is beyond the longest length, are left out.
    void SetText(std::string_view text);
    void Focus();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { Show(); }
    void OnUpdate(float seconds) override;
    void OnHidden() override { Blur(); }
    void OnPointerDown(const PointerEvent& /*event*/) override { Focus(); }
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    void OnKey(Key key) override;

    bool HasFocus() const;
    void Blur();
    void Show();

    Handle<Label> _label;
    Handle<GameObject> _placeholder;
    int _maxLength = 24;

    std::u32string _text;
    std::string _composition;
    float _sinceTyping = 0;
};

}  // namespace tarnwick
