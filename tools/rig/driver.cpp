/*
 * Turns a script's wishes into pointer moves, presses, typing and frames. A path is resolved to a
 * shown object, the object to a point where nothing covers it, and the point to a press and a
 * release, each followed by a frame so that the game can react. Time passes through RunFrame,
 * which a derived driver may replace.
 */
#include "rig/driver.h"

#include "platform/widgets/scroll_view.h"

namespace tarnwick {
namespace {

constexpr Ticks kFrame = 16'667;

// Searches depth first and skips a switched-off branch whole. If the match at one level is hidden
// or destroyed, the search goes on below, so a hidden namesake does not mask a shown one.
GameObject* FindShown(GameObject& object, std::string_view path) {
    if (!object.IsActive()) return nullptr;
    if (GameObject* found = object.Find(path); found && found->IsShown() && !found->IsDestroyed()) {
        return found;
    }
    for (GameObject* child : object.Children()) {
        if (GameObject* found = FindShown(*child, path)) return found;
    }
    return nullptr;
}

/// Tries the middle first, and then outwards to the edges, of which a fanned card shows only one.
std::optional<Vec2> FreePointOn(const ShownObject& target, const std::vector<ShownObject>& all) {
    constexpr float kFractions[] = {0.5F, 0.7F, 0.3F, 0.85F, 0.15F, 0.97F, 0.03F};
    const Placement& place = target.placement;
    const Rect seen = place.Bounds().Intersection(target.clip);
    if (seen.IsEmpty()) return std::nullopt;
    // Spreads the tries over the visible part only. If a clip leaves the left 40 of an unturned
    // object 100 wide, the first try is at 20, not 50.
    const Rect area = place.rect.Intersection(place.matrix.Inverse().Bounds(seen));
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = place.matrix.Point(area.At({x, y}));
            if (FrontmostTarget(all, point) == target.object) return point;
        }
    }
    return std::nullopt;
}

// Objects without a listener are left out, so they do not count as covering what lies behind them.
std::vector<ShownObject> TargetsOf(Scene& scene) {
    return Filtered(ObjectsToHit(scene.Root()), [](const ShownObject& shown) {
        return shown.object->GetComponent<PointerListener>() != nullptr;
    });
}

bool IsLive(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const Component* component) {
        const auto* listener = dynamic_cast<const PointerListener*>(component);
        return listener && listener->IsLive();
    });
}

}  // namespace

void Driver::StartUp() {
    while (game.IsStartingUp()) RunFrame(5 * kFrame);
    Wait(0.1F);
}

void Driver::Step() {
    RunFrame(kFrame);
}

void Driver::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& done, float seconds) {
    // Each frame reaches to the next due call or the end of the wait: with 0.5 seconds to pass and
    // one call due after 0.2, frames of 0.2 and 0.3 follow.
    for (Ticks left = ToTicks(seconds); left > 0 && !done();) {
        const Ticks step = std::min(left, GetScene().UntilNextCall().value_or(left));
        RunFrame(step);
        left -= step;
    }
    // Asked again because the last frame may have met the condition.
    return done();
}

GameObject* Driver::Find(std::string_view path) {
    return FindShown(GetScene().Root(), path);
}

GameObject& Driver::At(std::string_view path) {
    if (GameObject* found = Find(path)) return *found;
    throw std::runtime_error("Nothing on the screen is called \"" + std::string(path) + "\"");
}

std::optional<Vec2> Driver::PointOn(const GameObject& target) {
    const std::vector<ShownObject> targets = TargetsOf(GetScene());
    const auto shown = std::ranges::find(targets, &target, &ShownObject::object);
    return shown == targets.end() ? std::nullopt : FreePointOn(*shown, targets);
}

Vec2 Driver::Reach(const GameObject& target) {
    const auto* list = target.GetComponentInParents<ScrollView>();
    std::optional<Vec2> point = PointOn(target);
    // Ends when the target can be reached or a turn of the wheel no longer moves it, as at the end
    // of the list. No frame runs in between, so the wheel must shift the content at once.
    for (Vec2 before; !point && list && before != target.ScreenPosition();
         point = PointOn(target)) {
        before = target.ScreenPosition();
        const Vec2 middle = list->Content().Parent()->ScreenPlacement().Bounds().Center();
        const Vec2 away = before - middle;
        // The axis with the larger offset decides: an offset of (30, 200) gives 200 and turns the
        // wheel by 1, while (150, -20) gives -150 and turns it by -1.
        const float towardsStart = std::abs(away.y) > std::abs(away.x) ? away.y : -away.x;
        Service<Pointer>().MoveTo(middle);
        Service<Pointer>().Wheel(towardsStart > 0 ? 1 : -1);
    }
    if (!point) throw std::runtime_error("The pointer cannot reach \"" + target.Path() + "\"");
    return *point;
}

std::vector<Driver::Target> Driver::LiveTargets() {
    const std::vector<ShownObject> targets = TargetsOf(GetScene());
    std::vector<Target> live;
    for (const ShownObject& shown : targets) {
        // A target that is switched off is not returned, but it stays in `targets` and can still
        // cover others.
        if (!IsLive(*shown.object)) continue;
        if (const auto point = FreePointOn(shown, targets)) live.push_back({shown.object, *point});
    }
    return live;
}

void Driver::MoveTo(Vec2 point) {
    MovePointer(point);
    Step();
}

void Driver::Press(Vec2 point) {
    MovePointer(point);
    PressPointer();
    Step();
}

void Driver::LiftPointer() {
    Service<Pointer>().Release();
    Service<Pointer>().Leave();
}

void Driver::Release() {
    LiftPointer();
    Step();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

// Stops halfway so that the game sees movement with the pointer down: from (0, 0) to (100, 40) it
// passes (50, 20).
void Driver::Drag(Vec2 from, Vec2 to) {
    Press(from);
    MoveTo(Lerp(from, to, 0.5F));
    MoveTo(to);
    Release();
}

void Driver::Type(std::string_view text) {
    Service<Keyboard>().Type(text);
    Step();
}

}  // namespace tarnwick
