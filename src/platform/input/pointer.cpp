/*
 * Turns moves, presses and wheel notches into messages for the listeners in a scene. An event
 * first finds the frontmost target under the pointer. Moves, presses and releases bring hovering
 * up to date before they send anything else. `Press` remembers its target for the drag and the
 * click, and `Release` forgets it. Messages go to one object through `Send`, while drags and the
 * wheel are offered up the parents through `AskUpwards` until one takes them.
 */
#include "platform/input/pointer.h"

#include <ranges>
#include <utility>

#include "platform/base/lists.h"

namespace tarnwick {
namespace {

// Fractions of the screen's height.
constexpr float kFarDivisor = 15;
/// A tap is never quite still.
constexpr float kSlack = 1.0F / 60;

std::vector<PointerListener*> ListenersOf(const GameObject& object) {
    std::vector<PointerListener*> listeners;
    for (Component* component : object.Components()) {
        if (auto* listener = dynamic_cast<PointerListener*>(component))
            listeners.push_back(listener);
    }
    return listeners;
}

}  // namespace

GameObject* FrontmostTarget(const std::vector<ShownObject>& objects, Vec2 point) {
    // Searched from the back, since what is drawn last lies in front. An object without a listener
    // does not block those behind it.
    for (const ShownObject& shown : std::views::reverse(objects)) {
        if (!shown.clip.Contains(point) || !shown.placement.Contains(point)) continue;
        if (shown.object->GetComponent<PointerListener>()) return shown.object;
    }
    return nullptr;
}

bool Pointer::IsDraggedFrom(Vec2 start) const {
    return Distance(start, Position()) > _scene.ScreenSize().y / kFarDivisor;
}

GameObject* Pointer::TargetAt(Vec2 point) const {
    return FrontmostTarget(ObjectsToHit(_scene.Root()), point);
}

void Pointer::MoveTo(Vec2 point) {
    _event.position = point;
    Hover(TargetAt(point));
    if (_down) Drag();
}

void Pointer::Drag() {
    const float moved = Distance(_event.position, _event.pressPosition);
    // On a screen 1200 high, the pointer must move more than 20 from where it was pressed. The
    // drag is offered once per press; if nobody takes it, `_dragged` stays null and the release
    // can still be a click.
    if (!_dragOffered && moved > _scene.ScreenSize().y * kSlack) {
        _dragOffered = true;
        _dragged = AskUpwards(_pressed.Get(), [&](auto& one) { return one.OnDragBegin(_event); });
    }
    Send(_dragged, &PointerListener::OnDrag);
}

void Pointer::Press() {
    // A second press before the release is ignored, so the first one keeps its target and
    // position.
    if (_down) return;
    _down = _wasPressed = true;
    _dragOffered = false;
    _event.pressPosition = _event.position;
    _pressed = TargetAt(_event.position);
    Hover(_pressed.Get());
    Send(_pressed, &PointerListener::OnPointerDown);
}

void Pointer::Release() {
    if (!_down) return;
    _down = false;
    _wasReleased = true;
    // Both are cleared before any message goes out, so listeners already find the press over.
    const Handle<GameObject> pressed = std::exchange(_pressed, nullptr);
    const Handle<GameObject> dragged = std::exchange(_dragged, nullptr);
    GameObject* target = TargetAt(_event.position);
    Hover(target);
    Send(pressed, &PointerListener::OnPointerUp);
    // A click needs the press and the release on the same object, and no drag taken in between.
    if (pressed == target && !dragged) Send(pressed, &PointerListener::OnPointerClick);
    Send(dragged, &PointerListener::OnDragEnd);
}

void Pointer::Wheel(float notches) {
    AskUpwards(TargetAt(_event.position), [&](auto& one) { return one.OnWheel(notches); });
}

void Pointer::Hover(GameObject* target) {
    std::vector<Handle<GameObject>> now;
    // An object counts as hovered along with all its parents. Moving between two children of one
    // parent therefore sends the parent neither an exit nor an enter.
    for (GameObject* object = target; object; object = object->Parent()) now.emplace_back(object);
    const std::vector<Handle<GameObject>> before = std::exchange(_hovered, now);
    for (const Handle<GameObject>& object : before) {
        if (!Contains(now, object)) Send(object, &PointerListener::OnPointerExit);
    }
    for (const Handle<GameObject>& object : now) {
        if (!Contains(before, object)) Send(object, &PointerListener::OnPointerEnter);
    }
}

void Pointer::Send(Handle<GameObject> target, Message message) {
    // Checked at each sending, because a listener called earlier in the same event may have
    // destroyed the target.
    if (!target || target->IsDestroyed()) return;
    for (PointerListener* listener : ListenersOf(*target)) {
        _scene.log.Guard([&] { (listener->*message)(_event); });
    }
}

GameObject* Pointer::AskUpwards(GameObject* target,
                                const std::function<bool(PointerListener&)>& ask) {
    for (GameObject* object = target; object; object = object->Parent()) {
        for (PointerListener* listener : ListenersOf(*object)) {
            // Stays false unless the listener says yes, and then the next listener or the parent
            // is asked.
            bool taken = false;
            _scene.log.Guard([&] { taken = ask(*listener); });
            if (taken) return object;
        }
    }
    return nullptr;
}

}  // namespace tarnwick
