#pragma once

#include "engine/battle/move.h"
#include "rig/driver.h"

namespace tarnwick {

/// Where the pointer reaches a card of the battle. Throws when it is covered or off the screen.
Vec2 PointOnCard(Driver& driver, const Card& card);

/// Makes the player's move by taps and drags on the battle screen. Throws when a card is out of
/// reach, or when the game does not take the gesture for that move.
void CarryOut(Driver& driver, const Move& move);

}  // namespace tarnwick
