#pragma once

#include <vector>

#include "platform/geometry/vec2.h"

namespace tarnwick {

/// Corners in order, either way round.
using Polygon = std::vector<Vec2>;

/// The ground inside an outline and outside some obstacles, edges included. Obstacles may overlap
/// each other and the outline.
class WalkableArea {
public:
    WalkableArea() = default;
    WalkableArea(Polygon outline, std::vector<Polygon> obstacles);

    bool Contains(Vec2 point) const;
    /// The point itself if it is walkable, or else the nearest that is.
    Vec2 NearestTo(Vec2 point) const;
    /// The shortest way between the walkable points nearest to `from` and `to`, both included.
    /// Empty when obstacles cut the one off from the other.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

private:
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    void AddEdges(const Polygon& polygon);
    void FindCorners();
    bool IsClear(Vec2 from, Vec2 to) const;

    Polygon _outline;
    std::vector<Polygon> _obstacles;
    std::vector<Edge> _edges;
    /// Where walkable edges meet. A shortest way bends nowhere else.
    std::vector<Vec2> _corners;
};

}  // namespace tarnwick
