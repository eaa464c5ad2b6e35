#pragma once

#include "platform/base/named_enum.h"

namespace tarnwick {

// Saves hold the values. A hero counts as `Deceased` from the start of a battle until it is won.
TARNWICK_ENUM(RogueLikeHeroStatus, Retired, Living, Deceased)

}  // namespace tarnwick
