#pragma once

#include "engine/battle/move.h"

namespace tarnwick {

/// The move of a plain, sensible player, who goes by the board and the cards in its own hand. It
/// takes a win that it can count, spends its mana as well as it can, and then attacks.
Move ChooseSensibleMove(const Player& player);

}  // namespace tarnwick
