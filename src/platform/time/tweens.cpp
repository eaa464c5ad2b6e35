/*
 * Builds tweens out of the clock's animations. The public functions say which value changes,
 * Change blends it from its start to its goal, and Run turns elapsed ticks into an eased fraction,
 * with loops and the way back. Every tween belongs to an entity, through which it can be found and
 * cancelled.
 */
#include "platform/time/tweens.h"

#include "platform/graphics/graphic.h"

namespace tarnwick {
namespace {

/// Calls `apply` with the eased fraction of the way.
void Run(Entity& owner, float seconds, TweenOptions options, std::function<void(float)> apply) {
    // At least one tick, because the step divides by the leg and takes a remainder by the loop.
    const Ticks leg = std::max<Ticks>(ToTicks(seconds), 1);
    const Ticks loop = options.pingPong ? 2 * leg : leg;
    std::optional<Ticks> length;
    // A count of 0 or less still plays once.
    if (options.loops != TweenOptions::kForever) length = loop * std::max(options.loops, 1);
    auto step = [=, ease = options.ease, apply = std::move(apply)](Ticks elapsed) {
        // At the very end the remainder would be 0 and throw a one-way tween back to its start, so
        // the full loop is used instead.
        const Ticks inLoop = elapsed == length ? loop : elapsed % loop;
        // With a leg of 100 and a loop of 200, 150 ticks are 50 along on the way back. A ping-pong
        // therefore ends where it began.
        const Ticks along = inLoop <= leg ? inLoop : loop - inLoop;
        apply(Eased(ease, static_cast<float>(along) / static_cast<float>(leg)));
    };
    owner.GetScene().clock.Animate(owner, options.delay, length, std::move(step),
                                   std::move(options.then));
}

template <class T, class Get, class Set>
void Change(Entity& owner, T to, float seconds, TweenOptions options, Get get, Set set) {
    std::optional<T> from;
    // With a delay the start is read at the first step instead, so that changes made during the
    // wait count. Once read it stays, also through further loops.
    if (options.delay <= 0) from = get();
    Run(owner, seconds, std::move(options), [=](float fraction) mutable {
        if (!from) from = get();
        set(Lerp(*from, to, fraction));
    });
}

template <class T>
void ChangeField(GameObject& object, T& field, T to, float seconds, TweenOptions options) {
    // Both functions hold a reference to the field, so it must stay in place for as long as the
    // tween runs.
    Change(
        object, to, seconds, std::move(options), [&field] { return field; },
        [&field](T value) { field = value; });
}

}  // namespace

void TweenMove(GameObject& object, Vec2 to, float seconds, TweenOptions options) {
    Change(
        object, to, seconds, std::move(options), [&object] { return object.WorldPosition(); },
        [&object](Vec2 point) { object.SetWorldPosition(point); });
}

void TweenMoveLocal(GameObject& object, Vec2 to, float seconds, TweenOptions options) {
    ChangeField(object, object.position, to, seconds, std::move(options));
}

void TweenRotate(GameObject& object, float to, float seconds, TweenOptions options) {
    ChangeField(object, object.rotation, to, seconds, std::move(options));
}

void TweenScale(GameObject& object, float to, float seconds, TweenOptions options) {
    ChangeField(object, object.scale, {to, to}, seconds, std::move(options));
}

void TweenFade(GameObject& object, float to, float seconds, TweenOptions options) {
    ChangeField(object, object.opacity, to, seconds, std::move(options));
}

void TweenAppear(GameObject& object, float seconds, TweenOptions options) {
    // An earlier fade would go on writing the same opacity. This ends the object's other tweens
    // and its delayed calls as well.
    CancelTweens(object);
    object.SetActive(true);
    // Set before the fade is made, which without a delay reads its start at once. With one, the
    // object stays invisible while it waits.
    object.opacity = 0;
    TweenFade(object, 1, seconds, std::move(options));
}

void TweenColor(Graphic& graphic, Color to, float seconds, TweenOptions options) {
    ChangeField(graphic.Object(), graphic.color, to, seconds, std::move(options));
}

void TweenValue(Entity& owner, float from, float to, float seconds,
                std::function<void(float)> apply, TweenOptions options) {
    // The start is given, so nothing has to be read back and Change is not needed.
    Run(owner, seconds, std::move(options),
        [=, apply = std::move(apply)](float fraction) { apply(Lerp(from, to, fraction)); });
}

bool IsTweening(const Entity& owner) {
    return owner.GetScene().clock.IsAnimating(owner);
}

void CancelTweens(const Entity& owner) {
    // The tween's closing call is a timer of the same owner, so it is dropped too and does not
    // run.
    owner.GetScene().clock.Cancel(owner);
}

}  // namespace tarnwick
