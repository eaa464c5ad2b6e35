#pragma once

#include <vector>

#include "engine/core/forward.h"

namespace tarnwick {

/// One thing that a player does in a turn.
struct Move {
    enum class Kind { Cast, Aim, Park, Pass };

    static Move Cast(Card& card) { return {Kind::Cast, &card}; }
    /// An attack, or a play with a chosen target.
    static Move Aim(Card& source, Character& target) { return {Kind::Aim, &source, &target}; }
    static Move Park(Card& card) { return {Kind::Park, &card}; }
    static Move Pass() { return {Kind::Pass}; }

    /// Declares the move. Whether it is allowed is not asked here.
    void Make(Player& player) const;

    bool operator==(const Move&) const = default;

    Kind kind;
    Card* card = nullptr;
    Character* target = nullptr;
};

/// Every move that the rules allow a human in that player's place; passing is the last.
std::vector<Move> LegalMoves(const Player& player);

}  // namespace tarnwick
