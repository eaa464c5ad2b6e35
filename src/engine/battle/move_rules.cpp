/*
 * Judges whether a card can be played without a target, can be aimed, and may land on a given
 * target. The delayed ability of a parked card is judged apart from its main ability. `CanAimAt`
 * does not ask `CanAim`, so a caller asks that first, as `AddMoves` does.
 */
#include "engine/battle/move_rules.h"

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"

namespace tarnwick {
namespace {

bool IsParkedToBeAimed(const Card& card) {
    return card.IsParkedWithDelayedAbility() && card.GetDelayedAbility()->requiresTarget;
}

bool IsCastOrUsed(const Card& card) {
    return Is<Castable>(&card) || Is<Skill>(&card);
}

}  // namespace

bool CanPlayUnaimed(const Card& card) {
    if (Is<Skill>(&card) || Is<Hero>(&card)) return false;
    if (Is<Castable>(&card) && card.MainAbility().requiresTarget) return false;
    return card.CanBeCastThisTurn() && !IsParkedToBeAimed(card);
}

bool CanAim(const Card& card) {
    if (const auto* character = As<Character>(&card); character && character->CanAttackThisTurn()) {
        return true;
    }
    if (IsCastOrUsed(card) && card.CanBeCastThisTurn() && card.MainAbility().requiresTarget) {
        return true;
    }
    // A delayed ability opens in the round after parking: a card parked in round 3 is refused here
    // in round 3 and accepted in round 4.
    return IsParkedToBeAimed(card) &&
           card.controllingPlayer->roundDelayed < card.GC().GetCurrentRound();
}

bool CanAimAt(const Card& source, const Card& target) {
    const auto* defender = As<Character>(&target);
    // Whatever the source is, its target must be a character in play.
    if (!defender || !defender->IsInPlay()) return false;
    if (const auto* attacker = As<Character>(&source);
        attacker && defender->CanBeAttackedBy(*attacker)) {
        return true;
    }
    if (IsCastOrUsed(source) && source.MainAbility().CanTargetCard(target)) return true;
    return IsParkedToBeAimed(source) && source.GetDelayedAbility()->CanTargetCard(target);
}

}  // namespace tarnwick
