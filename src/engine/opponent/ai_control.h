#pragma once

#include "engine/core/rules_entity.h"

namespace tarnwick {

/// The computer opponent. It keeps no plan: each time it is asked it waits a moment and makes one
/// move, by the first of its rules that finds one. The battle asks again once that move is done.
class AIControl : public RulesEntity {
public:
    /// Schedules one move.
    virtual void TakeTurn(Player& player);
    void OnNewTurn() { _movesThisTurn = 0; }

private:
    void AIMakeMove(Player& player);

    int _movesThisTurn = 0;
};

}  // namespace tarnwick
