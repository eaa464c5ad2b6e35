#pragma once

#include <algorithm>

#include "platform/geometry/vec2.h"

namespace tarnwick {

/// An upright rectangle from its lower left to its upper right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2; }
    /// The point at these fractions of the width and the height.
    Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    Rect Including(Vec2 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y)},
                {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four sides of a rectangle.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const {
        return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
    }
};

}  // namespace tarnwick
