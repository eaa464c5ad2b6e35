/*
 * Finished text is kept as code points, so that length and deletion count characters and not
 * bytes; the input method's unfinished text stays apart in `_composition`, and Show joins the two
 * for the label. The Keyboard service holds the focus as a single pointer, so focusing one field
 * takes it from another without a call to that one.
 */
#include "platform/widgets/text_field.h"

#include "platform/input/pointer.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/text/utf8.h"

namespace tarnwick {

void TextField::Describe(Fields& fields) {
    fields.Required("label", _label);
    fields("placeholder", _placeholder);
    fields("maxLength", _maxLength);
    fields("onChange", onChange);
    fields("onSubmit", onSubmit);
}

std::string TextField::Text() const {
    return EncodeUtf8(_text);
}

void TextField::SetText(std::string_view text) {
    _text = DecodeUtf8(text);
    // Done before the cut, so that removed characters take up none of the length.
    std::erase_if(_text, [](char32_t character) { return character < ' ' || character == 0x7f; });
    _text = _text.substr(0, _maxLength);
    _composition.clear();
    Show();
}

bool TextField::HasFocus() const {
    return GetScene().Service<Keyboard>().focus == this;
}

void TextField::Focus() {
    GetScene().Service<Keyboard>().focus = this;
    Show();
}

void TextField::Blur() {
    // Another field may already have the focus, and must keep it.
    if (HasFocus()) GetScene().Service<Keyboard>().focus = nullptr;
    _composition.clear();
    Show();
}

void TextField::OnUpdate(float seconds) {
    const auto& pointer = GetScene().Service<Pointer>();
    if (pointer.WasPressed() && !Object().ScreenPlacement().Contains(pointer.Position())) Blur();
    _sinceTyping += seconds;
    // The caret shows for 0.6 of each second. Show restarts the count, so it is visible right
    // after typing.
    _label->showsCaret = HasFocus() && std::fmod(_sinceTyping, 1.0F) < 0.6F;
}

// A character that no font has would show as an empty box wherever the name is shown.
void TextField::OnText(std::string_view text) {
    std::u32string typed = DecodeUtf8(text);
    // Without this function, all characters are let through.
    if (const auto& canDraw = GetScene().Service<Keyboard>().canDraw) {
        std::erase_if(typed, [&](char32_t character) { return !canDraw(character); });
    }
    if (typed.empty()) return;
    // SetText applies its limits to the whole: with 23 of 24 characters present, only the first of
    // three typed ones stays.
    SetText(Text() + EncodeUtf8(typed));
    if (onChange) onChange();
}

void TextField::OnComposition(std::string_view text) {
    _composition = text;
    Show();
}

void TextField::OnKey(Key key) {
    // While an input method is at work, the keys are its own.
    if (!_composition.empty()) return;
    if (key == Key::Backspace && !_text.empty()) {
        // Removes one code point, so an accent stored separately goes before its letter.
        _text.pop_back();
        Show();
        if (onChange) onChange();
    } else if (key == Key::Enter) {
        // Comes first, so that `onSubmit` may give the field the focus again.
        Blur();
        if (onSubmit) onSubmit();
    }
}

void TextField::Show() {
    _sinceTyping = 0;
    // What the player types is not to be read as markup.
    _label->markup = false;
    _label->SetText(Text() + _composition);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !HasFocus());
}

}  // namespace tarnwick
