#pragma once

#include <functional>
#include <set>
#include <string_view>

#include "platform/scene/component.h"

namespace tarnwick {

enum class Key { A, S, D, Backspace, Enter };

/// A component that can be typed into.
class TextReceiver : public Component {
public:
    virtual void OnText(std::string_view text) = 0;
    /// What an input method is still putting together; it replaces the last such text.
    virtual void OnComposition(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
};

/// A service: the keys that are held, and where typing goes.
class Keyboard {
public:
    Handle<TextReceiver> focus;
    /// Whether the game's fonts can draw a character. Unset where nothing is drawn.
    std::function<bool(char32_t)> canDraw;

    bool IsHeld(Key key) const { return _held.contains(key); }

    // What the window, or the test rig, feeds in.
    void Press(Key key);
    void Release(Key key) { _held.erase(key); }
    void Type(std::string_view text) const;
    void Compose(std::string_view text) const;

private:
    std::set<Key> _held;
};

}  // namespace tarnwick
