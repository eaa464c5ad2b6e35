/*
 * Shapes the progress of a change over time. Eased settles both ends itself before it picks a
 * curve, since not all of them meet 0 and 1: InExpo would start at 2^-10.
 */
#include "platform/time/ease.h"

#include <cmath>
#include <numbers>

namespace tarnwick {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A fall and three bounces, each half as long and so a quarter as high as the one before.
float Bounce(float fraction) {
    // The fall takes 1, the bounces 1, 0.5 and 0.25.
    constexpr float kFallsInAll = 2.75F;
    float time = fraction * kFallsInAll;
    if (time < 1) return time * time;
    time -= 1;
    float length = 1;
    // At 0.8 the time is 2.2, then 1.2 after the fall and 0.2 into the bounce of length 0.5, which
    // gives 1 - 0.2 * 0.3 = 0.94.
    for (; time > length && length > 0.25F; length /= 2) time -= length;
    return 1 - time * (length - time);
}

float Overshoot(float fraction) {
    constexpr float kPull = 1.7F;
    const float left = 1 - fraction;
    // Halfway this is 1 + 0.25 * (1.7 - 1.35) = 1.0875, already past the goal.
    return 1 + left * left * (kPull - (kPull + 1) * left);
}

}  // namespace

float Eased(Ease ease, float fraction) {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return 1 - std::cos(fraction * kPi / 2);
        case Ease::OutSine: return std::sin(fraction * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(fraction * kPi)) / 2;
        case Ease::InExpo: return std::exp2(10 * (fraction - 1));
        case Ease::OutExpo: return 1 - std::exp2(-10 * fraction);
        case Ease::OutBack: return Overshoot(fraction);
        case Ease::OutBounce: return Bounce(fraction);
    }
    return fraction;
}

}  // namespace tarnwick
