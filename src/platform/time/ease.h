#pragma once

#include "platform/base/named_enum.h"

namespace tarnwick {

TARNWICK_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InExpo, OutExpo, OutBack, OutBounce)

/// How far a change has come at `fraction` of its time: exactly 0 at 0, and exactly 1 at 1.
float Eased(Ease ease, float fraction);

}  // namespace tarnwick
