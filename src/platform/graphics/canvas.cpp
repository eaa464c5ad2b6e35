/*
 * Turns a scene into one frame of vertices, grouped into runs. `DrawFrame` empties the lists and
 * lets the components draw in turn; meanwhile `_current` holds the placement, clip, opacity and
 * brightness of their object, which `CanSee` and `DrawQuad` read. `DrawRect` turns a rectangle
 * into four corners, and `DrawQuad` drops what is unseen and appends the rest.
 */
#include "platform/graphics/canvas.h"

#include <cmath>

#include "platform/scene/game_object.h"

namespace tarnwick {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
}

}  // namespace

void Canvas::DrawFrame(Scene& scene) {
    _screen = {{}, scene.ScreenSize()};
    _frame.vertices.clear();
    _frame.runs.clear();
    for (const ShownObject& shown : ObjectsToDraw(scene.Root())) {
        _current = shown;
        for (Component* component : shown.object->Components()) {
            scene.log.Guard([&] { component->Draw(*this); });
        }
    }
}

bool Canvas::CanSee(const Rect& rect) const {
    return !Place().matrix.Bounds(rect).Intersection(_current.clip).IsEmpty();
}

void Canvas::DrawRect(const Affine& toScreen, const Rect& rect, const Paint& paint) {
    DrawQuad({toScreen.Point(rect.min), toScreen.Point({rect.max.x, rect.min.y}),
              toScreen.Point(rect.max), toScreen.Point({rect.min.x, rect.max.y})},
             paint);
}

void Canvas::DrawQuad(const std::array<Vec2, 4>& corners, const Paint& paint) {
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = bounds.Including(corner);
    const Rect seen = bounds.Intersection(_current.clip);
    // Opacity is judged as the byte it would become: 0.001 gives 0.255, which rounds to 0, so the
    // quad is left out.
    const float alpha = std::min(paint.color.a * _current.opacity, 1.0F);
    if (seen.IsEmpty() || ToByte(alpha) == 0) return;

    const bool blended = paint.additive || alpha < 1 || (paint.texture && !paint.texture->opaque);
    const bool upright = corners[0].y == corners[1].y && corners[1].x == corners[2].x;
    // Half a pixel of slack, for the rounding on the way through a camera.
    const bool fillsScreen = Distance(seen.Size(), _screen.Size()) < 0.5F;
    if (!blended && upright && fillsScreen) {
        // A backdrop hides all that was drawn before it.
        _frame.vertices.clear();
        // The runs count quads of the vertex list, so the two must be emptied together.
        _frame.runs.clear();
    }

    std::vector<DrawList::Run>& runs = _frame.runs;
    // Only the last run may grow, since adding to an earlier one would change what covers what.
    if (runs.empty() || runs.back().texture != paint.texture || runs.back().blended != blended ||
        runs.back().clip != _current.clip) {
        runs.push_back({paint.texture, blended, _current.clip});
    }
    ++runs.back().quads;

    // White at half opacity and full brightness gives 128 in all four bytes; when additive, the
    // last one is 0 instead.
    const Color lit = paint.color * (alpha * _current.brightness);
    const std::array color{ToByte(lit.r), ToByte(lit.g), ToByte(lit.b),
                           ToByte(paint.additive ? 0 : alpha)};
    constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 point = paint.part.At(kCorners[i]);
        // Heights turn over, for positions and texture points alike: on a screen 600 high, a
        // corner at 100 lands at 500.
        _frame.vertices.push_back(
            {{corners[i].x, _screen.max.y - corners[i].y}, color, {point.x, 1 - point.y}});
    }
}

}  // namespace tarnwick
