/*
 * Lets a spell be cast only while its player is not silenced.
 */
#include "engine/cards/castable.h"

#include "engine/battle/player.h"

namespace tarnwick {

bool Spell::CanBeCastThisTurn() const {
    return Card::CanBeCastThisTurn() && !controllingPlayer->IsSilenced();
}

}  // namespace tarnwick
