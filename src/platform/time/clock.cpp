/*
 * Keeps game time and runs delayed calls and animations on it. Timers lie in a heap, and Advance
 * moves the time from one due timer to the next, stepping the spans at each stop before it runs
 * the timer's call. Cancelling erases timers at once but only empties the owner of a span, because
 * the request may come from a step while StepSpans is walking the list.
 */
#include "platform/time/clock.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {
constexpr double kTicksPerSecond = 1e6;
}

Ticks ToTicks(float seconds) {
    // Rounds to the nearest tick, which removes the error of a float: 0.3F gives 300000.01 and so
    // 300000.
    return std::llrint(seconds * kTicksPerSecond);
}

float ToSeconds(Ticks ticks) {
    return static_cast<float>(static_cast<double>(ticks) / kTicksPerSecond);
}

bool Clock::RunsLater(const Timer& a, const Timer& b) {
    // The heap functions put the greatest element in front, so "later" as the order puts the
    // earliest there.
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

std::optional<Ticks> Clock::UntilNextCall() const {
    if (_timers.empty()) return std::nullopt;
    return _timers.front().due - _now;
}

void Clock::After(float seconds, Entity& owner, std::function<void()> call) {
    Schedule(ToTicks(seconds), owner, std::move(call));
}

void Clock::Schedule(Ticks delay, Entity& owner, std::function<void()> call) {
    // At least one tick, or a call that renews itself without delay would stop time.
    _timers.push_back({_now + std::max<Ticks>(delay, 1), _timersMade++, &owner, std::move(call)});
    std::push_heap(_timers.begin(), _timers.end(), RunsLater);
}

void Clock::DestroyAfter(float seconds, Entity& entity) {
    // An empty call marks a destruction, which both ways of cancelling spare while its owner
    // exists.
    After(seconds, entity, nullptr);
}

void Clock::Animate(Entity& owner, float delay, std::optional<Ticks> length,
                    std::function<void(Ticks)> step, std::function<void()> then) {
    const Ticks wait = ToTicks(delay);
    _spans.push_back({_now + wait, length, &owner, std::move(step)});
    // Timers make the clock stop at both ends, however far it jumps.
    const auto nothing = [] {};
    // The placeholder must be a real function, since an empty one would destroy the owner. With a
    // delay of 0.3 s and a length of 0.5 s, one jump of 2 s still stops at 0.3 and 0.8.
    if (wait > 0) Schedule(wait, owner, nothing);
    if (length) Schedule(wait + *length, owner, then ? std::move(then) : nothing);
}

bool Clock::HasCallsOf(const Entity& owner) const {
    return std::ranges::any_of(
        _timers, [&](const Timer& timer) { return timer.call && timer.owner == &owner; });
}

bool Clock::IsAnimating(const Entity& owner) const {
    return std::ranges::any_of(_spans, [&](const Span& span) { return span.owner == &owner; });
}

void Clock::StepSpans() {
    for (Span& span : _spans) {
        if (!span.owner || _now < span.begin) continue;
        const Ticks elapsed = std::min(_now - span.begin, span.length.value_or(_now));
        const bool stepped = _log.Guard([&] { span.step(elapsed); });
        // Without a length this comparison is never true, so only a failed step or a cancellation
        // ends the span.
        if (!stepped || elapsed == span.length) span.owner = nullptr;
    }
    // Removal waits until the walk is over, so a step can cancel its own span without destroying
    // the function that is running.
    _spans.remove_if([](const Span& span) { return !span.owner; });
}

void Clock::Cancel(const Entity& owner) {
    for (Span& span : _spans) {
        if (span.owner == &owner) span.owner = nullptr;
    }
    CancelWhere([&](const Timer& timer) { return timer.call && timer.owner == &owner; });
}

void Clock::CancelAll() {
    ++_cancelledAll;
    for (Span& span : _spans) span.owner = nullptr;
    CancelWhere([](const Timer& timer) { return timer.call || !timer.owner; });
}

void Clock::CancelWhere(const std::function<bool(const Timer&)>& test) {
    // Erasing from the middle breaks the heap order, which push_heap and pop_heap rely on.
    if (std::erase_if(_timers, test) > 0) std::make_heap(_timers.begin(), _timers.end(), RunsLater);
}

void Clock::Advance(Ticks elapsed) {
    const Ticks end = _now + elapsed;
    while (!_timers.empty() && _timers.front().due <= end) {
        std::pop_heap(_timers.begin(), _timers.end(), RunsLater);
        // Taken out of the heap before it runs, because its call may schedule or cancel timers and
        // so change the vector.
        const Timer timer = std::move(_timers.back());
        _timers.pop_back();
        _now = timer.due;
        if (!_spans.empty()) StepSpans();
        // Tested after the spans, as one of their steps may have done away with the owner.
        if (!timer.owner) continue;
        if (timer.call) {
            _log.Guard(timer.call);
        } else {
            timer.owner->Destroy();
        }
    }
    _now = end;
    // Brings the animations from the last timer's time to the end of the frame.
    if (!_spans.empty()) StepSpans();
}

}  // namespace tarnwick
