/*
 * Raises a creature's maximum and current life, directly or by healing, and queues turn-end
 * abilities.
 */
#include "scripts/creature_script.h"

namespace tarnwick {

void CreatureScript::GainLife(int amount) {
    Creature& creature = ThisCreature();
    // The maximum rises first, so gaining 3 at 5 of 5 never passes through 8 of 5.
    creature.SetMaxLife(creature.GetMaxLife() + amount);
    creature.SetCurrentLife(creature.GetCurrentLife() + amount);
}

void CreatureScript::GainLifeByHealing(int amount) {
    Creature& creature = ThisCreature();
    creature.SetMaxLife(creature.GetMaxLife() + amount);
    RestoreLife(&creature, amount);
}

void TurnEndCreatureScript::OnTurnEnded(const TurnEndedEvent& turn) {
    if (IsOwn(turn.player) && IsInPlay()) Queue();
}

}  // namespace tarnwick
