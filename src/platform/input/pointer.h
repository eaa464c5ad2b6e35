#pragma once

#include <functional>
#include <vector>

#include "platform/input/pointer_listener.h"
#include "platform/scene/game_object.h"
#include "platform/scene/shown_objects.h"

namespace tarnwick {

/// The mouse or the first finger: a service that turns its movements into events for the objects
/// under it, and can be asked about it. Places are on the screen.
class Pointer {
public:
    explicit Pointer(Scene& scene) : _scene(scene) {}

    Vec2 Position() const { return _event.position; }
    bool IsDown() const { return _down; }
    /// Each holds for the one frame that follows the press or the release.
    bool WasPressed() const { return _wasPressed; }
    bool WasReleased() const { return _wasReleased; }
    /// Whether the pointer is further from `start` than a fifteenth of the screen's height.
    bool IsDraggedFrom(Vec2 start) const;

    /// The frontmost target at a point, or null.
    GameObject* TargetAt(Vec2 point) const;

    // What the window, or the test rig, feeds in.
    void MoveTo(Vec2 point);
    void Press();
    void Release();
    void Wheel(float notches);
    /// The finger was lifted, or the mouse left the window.
    void Leave() { Hover(nullptr); }
    void EndFrame() { _wasPressed = _wasReleased = false; }

private:
    using Message = void (PointerListener::*)(const PointerEvent&);

    void Send(Handle<GameObject> target, Message message);
    /// The first object from `target` upwards with a listener that answers yes, or null.
    GameObject* AskUpwards(GameObject* target, const std::function<bool(PointerListener&)>& ask);
    void Hover(GameObject* target);
    void Drag();

    Scene& _scene;
    PointerEvent _event;
    bool _down = false;
    bool _wasPressed = false;
    bool _wasReleased = false;
    bool _dragOffered = false;
    Handle<GameObject> _pressed;
    Handle<GameObject> _dragged;
    /// The target under the pointer and the objects above it.
    std::vector<Handle<GameObject>> _hovered;
};

/// The frontmost of `objects` that is a target and lies at `point`, or null.
GameObject* FrontmostTarget(const std::vector<ShownObject>& objects, Vec2 point);

}  // namespace tarnwick
