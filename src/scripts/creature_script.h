#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

/// The base of the scripts that change their own creature. Their list lines must say
/// `On(CardType::Creature)`.
class CreatureScript : public Ability {
protected:
    Creature& ThisCreature() const { return *As<Creature>(&ThisCard()); }

    /// Raises the maximum life and the life, which does not count as healing.
    void GainLife(int amount);
    /// Raises the maximum life, and heals by as much.
    void GainLifeByHealing(int amount);
};

/// A creature's script that acts at the end of your turn while the creature is on the board.
class TurnEndCreatureScript : public CreatureScript {
protected:
    void OnTurnEnded(const TurnEndedEvent& turn) override;
};

}  // namespace tarnwick
