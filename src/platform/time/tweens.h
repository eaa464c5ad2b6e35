#pragma once

#include <functional>

#include "platform/graphics/color.h"
#include "platform/scene/game_object.h"
#include "platform/time/ease.h"

namespace tarnwick {

class Graphic;

/// How a tween runs. A tween starts from the value that it finds when its delay is over, and it
/// ends with its object:
///
///     TweenScale(card, 4, 0.15F, {.ease = Ease::OutSine, .then = [this] { Settle(); }});
struct TweenOptions {
    static constexpr int kForever = -1;

    Ease ease = Ease::Linear;
    float delay = 0;
    int loops = 1;
    /// Each loop goes there and back again, which takes twice the time.
    bool pingPong = false;
    std::function<void()> then;
};

/// Moves to a point of the object's world.
void TweenMove(GameObject& object, Vec2 to, float seconds, TweenOptions options = {});
/// Changes the object's `position`.
void TweenMoveLocal(GameObject& object, Vec2 to, float seconds, TweenOptions options = {});
void TweenRotate(GameObject& object, float to, float seconds, TweenOptions options = {});
void TweenScale(GameObject& object, float to, float seconds, TweenOptions options = {});
void TweenFade(GameObject& object, float to, float seconds, TweenOptions options = {});
/// Shows the object and fades it in from nothing, in place of whatever it was doing.
void TweenAppear(GameObject& object, float seconds, TweenOptions options = {});
/// Bound to the graphic's object.
void TweenColor(Graphic& graphic, Color to, float seconds, TweenOptions options = {});
/// `apply` may capture `owner`; every other entity it needs must be captured as a handle.
void TweenValue(Entity& owner, float from, float to, float seconds,
                std::function<void(float)> apply, TweenOptions options = {});

/// Also true while a tween waits out its delay.
bool IsTweening(const Entity& owner);
/// Stops the owner's tweens where they are, and drops the calls made with its `After`.
/// `Clock::CancelAll` does so for every owner.
void CancelTweens(const Entity& owner);

}  // namespace tarnwick
