#pragma once

#include <functional>
#include <vector>

#include "platform/paths/walkable_area.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace tarnwick {

/// Walks its object through an area, both in the space of the object's parent. A walk ends
/// without arriving when the object is hidden.
class PathAgent : public Component {
public:
    WalkableArea area;

    /// Replaces the walk under way. `onArrival` runs in a later frame, even for no distance, and
    /// never if there is no way there.
    void SetDestination(Vec2 destination, std::function<void()> onArrival);
    void Stop();
    bool IsWalking() const;

    void Describe(Fields& fields) override;

private:
    void OnHidden() override { Stop(); }
    void PlaceAlongPath(float distance);

    /// In units a second.
    float _speed = 100;
    /// Drawn facing right. It turns to face the way, and bobs with each stride.
    Handle<GameObject> _body;
    std::vector<Vec2> _path;
};

}  // namespace tarnwick
