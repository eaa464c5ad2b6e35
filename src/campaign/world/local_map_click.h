#pragma once

#include <functional>

#include "platform/input/pointer_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace tarnwick {

class PathAgent;

/// Sends a figure to wherever its object is tapped.
class LocalMapClick : public Component, public PointerListener {
public:
    /// Without one, nothing walks.
    Handle<PathAgent> mAgent;

    /// Walks to a point of the screen. `onReachDestination` may be empty; the next walk replaces
    /// it.
    void MoveTo(Vec2 screenPoint, std::function<void()> onReachDestination);

protected:
    virtual void OnArrival(const std::function<void()>& action);

private:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace tarnwick
