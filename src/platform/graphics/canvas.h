#pragma once

#include <array>

#include "platform/graphics/color.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/shown_objects.h"

namespace tarnwick {

class Scene;

/// What a quad is filled with.
struct Paint {
    /// Null for plain colour.
    const Texture* texture = nullptr;
    Color color;
    /// In fractions of the texture, y up.
    Rect part{{0, 0}, {1, 1}};
    bool additive = false;
};

/// What components draw on. It gathers their quads into runs, and leaves out what nobody can see.
class Canvas {
public:
    explicit Canvas(Renderer& renderer) : _renderer(renderer) {}

    /// Composes the scene into `Frame`.
    void DrawFrame(Scene& scene);
    const DrawList& Frame() const { return _frame; }

    Renderer& GetRenderer() const { return _renderer; }
    /// Where the object that is being drawn lies on the screen.
    const Placement& Place() const { return _current.placement; }
    /// Whether any of a rectangle of that object's space can be seen.
    bool CanSee(const Rect& rect) const;

    void DrawRect(const Rect& rect, const Paint& paint) { DrawRect(Place().matrix, rect, paint); }
    /// A rectangle of some other space, from which `toScreen` leads.
    void DrawRect(const Affine& toScreen, const Rect& rect, const Paint& paint);
    /// Screen points for the lower left, lower right, upper right and upper left of the paint.
    void DrawQuad(const std::array<Vec2, 4>& corners, const Paint& paint);

private:
    Renderer& _renderer;
    Rect _screen;
    ShownObject _current;
    DrawList _frame;
};

}  // namespace tarnwick
