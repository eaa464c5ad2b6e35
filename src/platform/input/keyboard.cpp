/*
 * Hands keys and text to the focused receiver, under the guard of its scene's log. Without a focus
 * text is dropped, while a pressed key still counts as held.
 */
#include "platform/input/keyboard.h"

#include "platform/scene/scene.h"

namespace tarnwick {

void Keyboard::Press(Key key) {
    _held.insert(key);
    if (focus) focus->GetScene().log.Guard([&] { focus->OnKey(key); });
}

void Keyboard::Type(std::string_view text) const {
    if (focus) focus->GetScene().log.Guard([&] { focus->OnText(text); });
}

void Keyboard::Compose(std::string_view text) const {
    if (focus) focus->GetScene().log.Guard([&] { focus->OnComposition(text); });
}

}  // namespace tarnwick
