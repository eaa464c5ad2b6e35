/*
 * Fades a bubble in and out with two delayed tweens. Older ones are cancelled first, so that a
 * repeated call starts from an invisible bubble.
 */
#include "meta/shared/speech_bubble.h"

#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

constexpr float kInDelay = 0.7F;
constexpr float kInSeconds = 0.3F;
constexpr float kOutDelay = 3;
constexpr float kOutSeconds = 0.7F;

}  // namespace

void SpeakBriefly(GameObject& bubble) {
    CancelTweens(bubble);
    bubble.opacity = 0;
    TweenFade(bubble, 1, kInSeconds, {.delay = kInDelay});
    TweenFade(bubble, 0, kOutSeconds, {.delay = kOutDelay});
}

}  // namespace tarnwick
