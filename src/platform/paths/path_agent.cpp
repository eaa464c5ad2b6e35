/*
 * Walks an object along a path by tweening a single number, the distance covered, from 0 to the
 * path's length. SetDestination asks the area for the path, and PlaceAlongPath turns each distance
 * into a position on a leg, a bob and a facing. The agent's running tweens are what marks a walk
 * as under way: IsWalking asks for them and Stop cancels them.
 */
#include "platform/paths/path_agent.h"

#include <numbers>

#include "platform/screens/screen_fields.h"
#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

constexpr float kShortestWalkSeconds = 0.05F;
constexpr float kStride = 36;
constexpr float kBobHeight = 4;

float LengthOf(const std::vector<Vec2>& path) {
    float length = 0;
    for (int i = 1; i < Count(path); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

void PathAgent::Describe(Fields& fields) {
    fields.Required("speed", _speed);
    fields.Required("body", _body);
    if (_speed <= 0) fields.Entry().At("speed").Fail("must be above 0");
}

void PathAgent::SetDestination(Vec2 destination, std::function<void()> onArrival) {
    // Comes before `_path` is replaced, because the old tween would go on reading it.
    Stop();
    _path = area.FindPath(Object().position, destination);
    if (_path.empty()) return;

    const float length = LengthOf(_path);
    auto arrive = [this, onArrival = std::move(onArrival)] {
        // Sets the end exactly: if rounding takes the distance past the last leg, PlaceAlongPath
        // moves nothing.
        Object().position = _path.back();
        _body->position.y = 0;
        onArrival();
    };
    TweenValue(*this, 0, length, std::max(length / _speed, kShortestWalkSeconds),
               [this](float distance) { PlaceAlongPath(distance); }, {.then = std::move(arrive)});
}

void PathAgent::Stop() {
    CancelTweens(*this);
    _body->position.y = 0;
}

bool PathAgent::IsWalking() const {
    return IsTweening(*this);
}

void PathAgent::PlaceAlongPath(float distance) {
    _body->position.y =
        kBobHeight * std::abs(std::sin(distance / kStride * std::numbers::pi_v<float>));
    // Takes off whole legs first. With legs of 30 and 40, a distance of 50 lies 20 along the
    // second.
    for (int i = 1; i < Count(_path); ++i) {
        const Vec2 leg = _path[i] - _path[i - 1];
        if (distance > leg.Length()) {
            distance -= leg.Length();
            continue;
        }
        Object().position = _path[i - 1] + leg.Normalized() * distance;
        if (leg.x != 0) _body->scale.x = std::copysign(_body->scale.x, leg.x);
        return;
    }
}

}  // namespace tarnwick
