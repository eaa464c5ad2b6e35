#pragma once

#include "scripts/script_vocabulary.h"

namespace tarnwick {

/// A script that reaches for its own creature. Add it with `AddCreatureScript`.
class CreatureScript : public Ability {
protected:
    Creature& ThisCreature() const { return static_cast<Creature&>(ThisCard()); }
};

/// Fires at the end of your turn, while its creature is on the board.
template <std::derived_from<Ability> Base = Ability>
class TurnEndCreatureScript : public Base {
    void OnTurnEnded(const TurnEndedEvent& turn) override {
        if (this->IsOwn(turn.player) && this->IsInPlay()) this->Queue();
    }
};

}  // namespace tarnwick
