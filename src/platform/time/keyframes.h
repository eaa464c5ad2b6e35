#pragma once

#include <vector>

#include "platform/base/lists.h"
#include "platform/geometry/vec2.h"

namespace tarnwick {

/// The value at `fraction` of the way through evenly spaced keys, of which there is at least one.
/// Beyond 1, where a curve overshoots, the last stretch goes on.
template <class T>
T KeyframeAt(const std::vector<T>& keys, float fraction) {
    if (Count(keys) == 1) return keys.front();
    const float place = fraction * static_cast<float>(Count(keys) - 1);
    const int index = std::clamp(static_cast<int>(place), 0, Count(keys) - 2);
    return Lerp(keys[index], keys[index + 1], place - static_cast<float>(index));
}

}  // namespace tarnwick
