#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/entity.h"

namespace tarnwick {

/// Game time in microseconds. Whole numbers keep 0.3 s + 0.9 s exactly equal to 1.2 s.
using Ticks = std::int64_t;

Ticks ToTicks(float seconds);
float ToSeconds(Ticks ticks);

/// The scene's time and its delayed calls. Calls run in the order in which they fall due, equal
/// times in the order in which they were made. During a call the clock shows the time at which it
/// was due, so a chain of calls keeps its rhythm at any frame rate.
class Clock {
public:
    explicit Clock(Log& log) : _log(log) {}

    /// How fast game time runs against the time that the window feeds in.
    float timeScale = 1;

    Ticks Now() const { return _now; }
    /// The time until the next delayed call, or nothing when none is waiting.
    std::optional<Ticks> UntilNextCall() const;

    void After(float seconds, Entity& owner, std::function<void()> call);
    /// Whether a delayed call of `owner` is still to come.
    bool HasCallsOf(const Entity& owner) const;
    /// Timed destruction cannot be cancelled: nothing else would clear a spent effect away.
    void DestroyAfter(float seconds, Entity& entity);

    /// After `delay`, calls `step` with the time since then whenever the clock has moved, and for
    /// the last time with exactly `length`; then calls `then`. Without a length it never ends.
    void Animate(Entity& owner, float delay, std::optional<Ticks> length,
                 std::function<void(Ticks)> step, std::function<void()> then);
    bool IsAnimating(const Entity& owner) const;

    /// These end delayed calls and animations alike.
    void Cancel(const Entity& owner);
    void CancelAll();
    /// How many times `CancelAll` has run, so that an owner can tell what it has lost.
    int CancelledAll() const { return _cancelledAll; }

    /// Moves time on and runs what falls due. A call that fails is logged.
    void Advance(Ticks elapsed);

private:
    struct Timer {
        Ticks due;
        std::uint64_t order;
        Handle<Entity> owner;
        /// Empty for a timed destruction.
        std::function<void()> call;
    };

    struct Span {
        Ticks begin;
        std::optional<Ticks> length;
        /// Emptied when the span ends or is cancelled.
        Handle<Entity> owner;
        std::function<void(Ticks)> step;
    };

    void Schedule(Ticks delay, Entity& owner, std::function<void()> call);
    void StepSpans();
    static bool RunsLater(const Timer& a, const Timer& b);
    void CancelWhere(const std::function<bool(const Timer&)>& test);

    Log& _log;
    Ticks _now = 0;
    std::uint64_t _timersMade = 0;
    int _cancelledAll = 0;
    /// A heap with the next timer at its front.
    std::vector<Timer> _timers;
    /// A list, because a step may start further animations.
    std::list<Span> _spans;
};

}  // namespace tarnwick
