#pragma once

#include <cmath>

namespace tarnwick {

/// The nearest whole number; a half goes to the even neighbour (2.5 to 2, 3.5 to 4, -7.5 to -8).
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace tarnwick
