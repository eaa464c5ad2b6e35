#pragma once

#include <functional>

#include "engine/battle/move.h"
#include "rig/driver.h"
#include "rig/play/sensible_player.h"

// Playing a battle from its introduction to its end. Each of these throws when the game hangs.

namespace tarnwick {

using Strategy = std::function<Move(const Player&)>;

bool MayMove(const GameControl& gc);
/// Waits, closing notices, until the player may move. False when the battle has ended instead.
bool WaitForMove(Driver& driver);

/// Plays the battle that has been started until the menus are back, and tells whether it was won.
/// A battle that neither side can finish is surrendered.
bool PlayBattle(Driver& driver, const Strategy& strategy = ChooseSensibleMove);

}  // namespace tarnwick
