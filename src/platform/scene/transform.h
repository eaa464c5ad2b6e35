#pragma once

#include "platform/geometry/affine.h"

namespace tarnwick {

/// Where an object has come to lie: its rectangle in its own space, whose origin is its pivot, and
/// the way from that space to the screen or the world.
struct Placement {
    Affine matrix;
    Rect rect;

    Rect Bounds() const { return matrix.Bounds(rect); }
    bool Contains(Vec2 point) const {
        return !matrix.IsFlat() && rect.Contains(matrix.Inverse().Point(point));
    }
};

/// How an object lies in its parent, and what it hands down to all that is below it.
struct Transform {
    /// From the anchor to the pivot.
    Vec2 position;
    /// Degrees anticlockwise.
    float rotation = 0;
    Vec2 scale{1, 1};
    /// Added to the span between the anchors, which is nothing unless the object stretches.
    Vec2 size;
    /// Fractions of the parent's rectangle, from its lower left corner.
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    /// The point of its own rectangle about which the object turns and scales.
    Vec2 pivot{0.5F, 0.5F};

    float opacity = 1;
    float brightness = 1;
    /// Like `scale`, but for the eye alone: it disturbs neither tweens nor the pointer.
    float drawnScale = 1;
    /// Adds up down the tree. A higher sum is drawn later, hit first and escapes any clipping.
    int order = 0;
    /// Nothing below the object is drawn or hit outside its rectangle.
    bool clips = false;
    bool ignoresPointer = false;
    /// Set by a camera: the object fills its parent with a world of this height.
    float worldHeight = 0;

    void SetScale(float factor) { scale = {factor, factor}; }
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }

    /// The point of the parent's space from which `position` counts.
    Vec2 AnchorIn(const Rect& parent) const;
    Placement PlacedIn(const Placement& parent) const;
};

}  // namespace tarnwick
