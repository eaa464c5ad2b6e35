#pragma once

#include "engine/battle/move.h"

namespace tarnwick {

/// The computer's next move for that player: cards first, then attacks, then the delay zone.
Move ChooseComputerMove(const Player& player);

}  // namespace tarnwick
