/*
 * Carries out an aimed card once the declared aim arrives as an event: a parked, castable or skill
 * source is cast at its target, while another character fights it. In a fight the counter-blow
 * lands before the attack itself, and deaths are settled only after both blows and the wear on the
 * weapons.
 */
#include <stdexcept>

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/cards/markers.h"

namespace tarnwick {
namespace {

void WearWeaponOf(const Character& fighter, bool isCountering) {
    const Handle<Weapon>& weapon = fighter.controllingPlayer->currentWeapon;
    if (Is<Hero>(&fighter) && weapon) weapon->ReduceDuration(isCountering);
}

}  // namespace

void GameControl::OnCardTargeted(const CardTargetedEvent& aim) {
    Card& source = *aim.sourceCard;
    Character* target = As<Character>(aim.targetCard);
    if (source.IsParkedWithDelayedAbility() || Is<Castable>(&source) || Is<Skill>(&source)) {
        source.controllingPlayer->CastCard(source, target, /*pay=*/true);
    } else if (Character* attacker = As<Character>(&source)) {
        if (!target) throw std::invalid_argument(aim.targetCard->uniqueID + " cannot be attacked");
        // Either fighter may have left play since the attack was declared. The attack then lapses
        // without using up one of the attacker's attacks.
        if (attacker->IsInPlay() && target->IsInPlay()) ResolveAttack(*attacker, *target);
    }
}

void GameControl::ResolveAttack(Character& attacker, Character& defender) {
    attacker.SetAttacksRemainingThisTurn(attacker.GetAttacksRemainingThisTurn() - 1);
    const bool countered = !attacker.FightsAtRange() && !defender.FightsAtRange() &&
                           PerformPossibleCounterAttack(attacker, defender);
    // The attack is read only now: the blow back may have changed it.
    defender.TakeDamageFrom(&attacker, attacker.GetCurrentAttack(), attacker.GetBlowType(),
                            {.delayedDeath = true});
    WearWeaponOf(attacker, /*isCountering=*/false);
    if (countered) WearWeaponOf(defender, /*isCountering=*/true);
    // Both blows were dealt with `delayedDeath`, so the attacker still strikes after a fatal
    // counter-blow, and both fighters can fall in one exchange.
    attacker.CheckDeath();
    defender.CheckDeath();
}

// A defender with 0 attack still counts as having countered, so a hero's weapon wears all the
// same.
bool GameControl::PerformPossibleCounterAttack(Character& attacker, Character& defender) {
    if (defender.HasEffect<PreventAttack>() || attacker.HasEffect<Unattackable>()) return false;
    attacker.TakeDamageFrom(&defender, defender.GetCurrentAttack(), defender.GetBlowType(),
                            {.delayedDeath = true, .isCounterAttack = true});
    return true;
}

}  // namespace tarnwick
