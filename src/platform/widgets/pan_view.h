#pragma once

#include "platform/input/pointer_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace tarnwick {

/// Lets a child that is larger than its object, such as a map, be dragged about in both directions.
class PanView : public Component, public PointerListener {
public:
    /// Brings a point of the content as near to the middle as the content's edges allow. The view
    /// cannot be dragged meanwhile.
    void GlideTo(Vec2 point, float seconds);

    static constexpr const char* kMainField = "content";
    void Describe(Fields& fields) override;

private:
    void OnUpdate(float seconds) override;
    bool OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    Vec2 Clamped(Vec2 contentPosition) const;
    void PanBy(Vec2 distance);

    Handle<GameObject> _content;
    Vec2 _lastDragPlace;
};

}  // namespace tarnwick
