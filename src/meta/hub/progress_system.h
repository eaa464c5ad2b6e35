#pragma once

#include "engine/core/base_game_system.h"

namespace tarnwick {

/// The service behind `PS()`. It keeps nothing: each mode holds its own progress.
class ProgressSystem : public BaseGameSystem {};

}  // namespace tarnwick
