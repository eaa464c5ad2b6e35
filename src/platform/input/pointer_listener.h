#pragma once

#include "platform/geometry/vec2.h"

namespace tarnwick {

/// Places are on the screen. Only a finger or the primary mouse button presses.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
};

/// A component that also derives from this makes its object's rectangle a target for the pointer,
/// which covers the targets behind it. No other object is ever hit.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Goes to the target that was pressed, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Follows the release, if that was over the pressed target and no drag took the press over.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    /// These go to the target under the pointer and to all targets above it in the tree.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

    /// Asked of the pressed target and then of those above it, once the pointer has moved a
    /// little. The first to say yes gets the drag.
    virtual bool OnDragBegin(const PointerEvent& /*event*/) { return false; }
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    /// Asked in the same way. `notches` is positive away from the player.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// False for a target that only covers others or is switched off, which automated play skips.
    virtual bool IsLive() const { return true; }
};

}  // namespace tarnwick
