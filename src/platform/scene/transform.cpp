/*
 * Works out an object's matrix and rectangle from those of its parent, so a parent must be placed
 * before its children.
 */
#include "platform/scene/transform.h"

namespace tarnwick {
namespace {

/// In a narrower window a world grows taller, so that nothing is lost at its sides.
constexpr float kNarrowestShape = 4.0F / 3;

// Leaves rotation, scale, size, anchors and pivot out of account. With a `worldHeight` of 10, a
// room of 1280 by 720 gives a zoom of 72; at 600 by 720 it is 450 / 10 = 45, and the world becomes
// 16 high.
Placement PlaceWorld(const Transform& world, const Placement& parent) {
    const Vec2 room = parent.rect.Size();
    const float zoom = std::min(room.y, room.x / kNarrowestShape) / world.worldHeight;
    const Vec2 origin = parent.rect.Center() + world.position * zoom;
    return {parent.matrix * Affine::From(origin, 0, {zoom, zoom}),
            Rect::Around({}, zoom > 0 ? room / zoom : Vec2{})};
}

}  // namespace

Vec2 Transform::AnchorIn(const Rect& parent) const {
    return parent.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

Placement Transform::PlacedIn(const Placement& parent) const {
    if (worldHeight > 0) return PlaceWorld(*this, parent);
    // Between anchors 0 and 1 in a parent 200 wide, a size of -20 gives an extent of 180.
    const Vec2 extent = size + parent.rect.Size() * (anchorMax - anchorMin);
    const Vec2 corner = -(extent * pivot);
    return {parent.matrix * Affine::From(AnchorIn(parent.rect) + position, rotation, scale),
            {corner, corner + extent}};
}

}  // namespace tarnwick
