/*
 * Draws 32-bit numbers from a 64-bit state and scales them to whole or real ranges.
 */
#include "platform/base/random.h"

#include <algorithm>

namespace tarnwick {

// A counter run through a 64-bit mixer, so that neighbouring seeds give unrelated games.
std::uint32_t Random::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebU;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The product's upper half scales the draw: 2^31 with a span of 6 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Random::Range(float min, float max) {
    constexpr float kSteps = (1 << 24) - 1;
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    const float fraction = static_cast<float>(Next() >> 8) / kSteps;
    return std::min(min + (max - min) * fraction, std::max(min, max));
}

}  // namespace tarnwick
