#pragma once

#include "platform/geometry/rect.h"
#include "platform/input/pointer_listener.h"
#include "platform/scene/component.h"

namespace tarnwick {

/// Slides its content within the content's parent, which clips it, by drag and by wheel. Content
/// that is smaller than this window rests at the window's top, or at its left.
class ScrollView : public Component, public PointerListener {
public:
    GameObject& Content() const { return *_content; }

    void ScrollToStart();
    /// Scrolls no further than it takes to show an object of the content.
    void Reveal(const GameObject& object);

    void Describe(Fields& fields) override;
    bool IsLive() const override { return Extent().Slack() > 0; }

private:
    /// Along the way of scrolling, in the window's units.
    struct Lengths {
        float window;
        float content;
        /// How much of the content lies before the window's start.
        float scrolled;

        float Slack() const { return std::max(content - window, 0.0F); }
    };

    void OnUpdate(float seconds) override;
    void OnHidden() override { _speed = 0; }
    void OnPointerDown(const PointerEvent& /*event*/) override { _speed = 0; }
    bool OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& /*event*/) override { _dragging = false; }
    bool OnWheel(float notches) override;

    /// How far a point of the window's space lies in the direction from the start to the end.
    float Along(Vec2 point) const { return _horizontal ? point.x : -point.y; }
    float StartOf(const Rect& rect) const { return Along({rect.min.x, rect.max.y}); }
    float LengthOf(const Rect& rect) const { return std::abs(Along(rect.Size())); }
    Lengths Extent() const;
    /// Stops at the content's ends.
    void ScrollBy(float distance);
    void PlaceThumb() const;

    Handle<GameObject> _content;
    Handle<GameObject> _thumb;
    bool _horizontal = false;

    bool _dragging = false;
    float _lastDragPlace = 0;
    float _draggedThisFrame = 0;
    float _speed = 0;
};

}  // namespace tarnwick
