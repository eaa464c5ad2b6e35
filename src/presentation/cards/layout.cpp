/*
 * Works out places for a hand's fan and a board's row from an index and a count alone, keeping no
 * state.
 */
#include "presentation/cards/layout.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr float kFanWidth = 210;
constexpr float kWidestFanStep = 80;
constexpr float kFanTilt = 15;
constexpr float kSmallHandScale = 0.3F;
constexpr float kLargeHandScale = 0.9F;

constexpr float kRowStep = 50;
constexpr float kCreatureScale = 0.8F;
/// Below this the numbers would be hard to read, so the pieces overlap instead.
constexpr float kSmallestCreatureScale = 0.5F;

}  // namespace

Pose PoseInFan(int index, int count, bool smallHand, bool player1) {
    const auto cards = static_cast<float>(count);
    const float step = std::min(kFanWidth / cards, kWidestFanStep) / (smallHand ? 3.0F : 1.0F);
    const int stepsRight = count - 1 - index - count / 2;
    const float middle = (cards + 1) / 2;
    // In a large hand of four, player 1's first card has tilt (1 - 2.5) * 15 / 2.5 = -9 and lies
    // at (78.75, -9): outer cards drop by as much as they lean.
    const float tilt = (static_cast<float>(index + 1) - middle) * kFanTilt / middle;
    const float side = player1 ? 1 : -1;
    return {{step * (static_cast<float>(stepsRight) + 0.5F), -side * std::abs(tilt)},
            side * tilt,
            smallHand ? kSmallHandScale : kLargeHandScale};
}

Pose PoseInRow(int index, int count, float width, bool player1) {
    const auto creatures = static_cast<float>(count);
    // Eight creatures in a width of 300 need 400, so squeeze is 0.75: they stand 37.5 apart at
    // scale 0.6.
    const float squeeze = std::min(width / (creatures * kRowStep), 1.0F);
    const float x = ((creatures - 1) / 2 - static_cast<float>(index)) * kRowStep * squeeze;
    return {{player1 ? x : -x, 0}, 0, std::max(kCreatureScale * squeeze, kSmallestCreatureScale)};
}

}  // namespace tarnwick
