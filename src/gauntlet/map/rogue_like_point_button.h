#pragma once

#include <vector>

#include "gauntlet/map/season_map.h"
#include "platform/scene/component.h"

namespace tarnwick {

class Button;
class RogueLikeMap;
class Template;
struct Picture;

/// One point of the drawn map, with the paths that lead to it.
class RogueLikePointButton : public Component {
public:
    Handle<Button> pointButton;

    void Describe(Fields& fields) override;

    /// The paths go into `paths`, which lies behind all points.
    void Render(RogueLikeMap& map, PointIndex mapPoint, GameObject& paths);

private:
    void DrawPaths(const RogueLikeMap& map, PointIndex mapPoint, GameObject& paths) const;

    /// By `RogueLikePointType`.
    std::vector<const Picture*> _buttonIcons;
    /// Shown while the hero may enter the point.
    Handle<GameObject> _glow;
    const Template* _line = nullptr;
    /// For a path that starts where the hero stands.
    const Template* _openLine = nullptr;
};

}  // namespace tarnwick
