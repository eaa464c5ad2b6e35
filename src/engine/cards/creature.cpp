/*
 * Puts a creature's races and damage type above its rules text, and ties casting it to silence and
 * being in play to its player's board.
 */
#include "engine/cards/creature.h"

#include <fmt/core.h>

#include "engine/battle/player.h"
#include "engine/core/screen_services.h"

namespace tarnwick {

std::string Creature::GetCardDescription() const {
    return fmt::format("{} - {}\n{}", RacesText(),
                       Menus().GetLocalizedString(NameOf(attackDamageType)),
                       Card::GetCardDescription());
}

bool Creature::CanBeCastThisTurn() const {
    return Card::CanBeCastThisTurn() && !controllingPlayer->IsSilenced();
}

bool Creature::IsInPlay() const {
    // A template has no controlling player, so the handle is tested before the board is read.
    return controllingPlayer && Contains(controllingPlayer->cardsInPlay, this);
}

}  // namespace tarnwick
