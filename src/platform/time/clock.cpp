#include "platform/time/clock.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {
constexpr double kTicksPerSecond = 1e6;
}

Ticks ToTicks(float seconds) {
    return std::llrint(seconds * kTicksPerSecond);
}

float ToSeconds(Ticks ticks) {
    return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}

bool Clock::RunsLater(const Timer& a, const Timer& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

std::optional<Ticks> Clock::UntilNextCall() const {
    if (_timers.empty()) return std::nullopt;
    return _timers.front().due - _now;
}

void Clock::After(float seconds, Entity& owner, std::function<void()> call) {
    // At least one tick, or a call that renews itself without delay would stop time.
    const Ticks delay = std::max<Ticks>(ToTicks(seconds), 1);
    _timers.push_back({_now + delay, _timersMade++, &owner, std::move(call)});
    std::push_heap(_timers.begin(), _timers.end(), RunsLater);
}

void Clock::DestroyAfter(float seconds, Entity& entity) {
    After(seconds, entity, nullptr);
}

void Clock::Cancel(const Entity& owner) {
    CancelWhere([&](const Timer& timer) { return timer.call && timer.owner == &owner; });
}

void Clock::CancelAll() {
    CancelWhere([](const Timer& timer) { return timer.call || !timer.owner; });
}

void Clock::CancelWhere(const std::function<bool(const Timer&)>& test) {
    if (std::erase_if(_timers, test) > 0) std::make_heap(_timers.begin(), _timers.end(), RunsLater);
}

void Clock::Advance(Ticks elapsed) {
    const Ticks end = _now + elapsed;
    while (!_timers.empty() && _timers.front().due <= end) {
        std::pop_heap(_timers.begin(), _timers.end(), RunsLater);
        const Timer timer = std::move(_timers.back());
        _timers.pop_back();
        _now = timer.due;
        if (!timer.owner) continue;
        if (timer.call) {
            _log.Guard(timer.call);
        } else {
            timer.owner->Destroy();
        }
    }
    _now = end;
}

}  // namespace tarnwick
