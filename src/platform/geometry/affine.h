#pragma once

#include "platform/geometry/rect.h"

namespace tarnwick {

/// Maps one space into another: where its two axes and its origin come to lie.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 origin, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, origin};
    }

    Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 Point(Vec2 point) const { return origin + Direction(point); }
    /// The upright rectangle around a mapped rectangle.
    Rect Bounds(const Rect& rect) const {
        return Rect{Point(rect.min), Point(rect.min)}
            .Including(Point(rect.max))
            .Including(Point({rect.min.x, rect.max.y}))
            .Including(Point({rect.max.x, rect.min.y}));
    }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// Whether a scale of 0 has flattened the space, so that there is no way back into it.
    bool IsFlat() const { return std::abs(Determinant()) < 1e-12F; }
    /// The way back. That of a flat space leads to its origin.
    Affine Inverse() const {
        const float factor = IsFlat() ? 0 : 1 / Determinant();
        Affine inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

}  // namespace tarnwick
