#pragma once

#include "engine/cards/character.h"

namespace tarnwick {

/// A character that is summoned to the board. It cannot attack in the turn it arrives.
class Creature : public Character {
public:
    using KindClass = Creature;
    static constexpr bool IsKind(CardType kind) { return kind == CardType::Creature; }

    Creature() : Character(CardType::Creature) {}

    std::string GetCardDescription() const override;
    bool CanBeCastThisTurn() const override;
    bool IsInPlay() const override;

    void AddAttack(int amount) { SetCurrentAttack(GetUnmodifiedCurrentAttack() + amount); }
    void RemoveAttack(int amount) { AddAttack(-amount); }
};

/// A creature whose attack is its life, whatever effects it bears.
class WolfPack : public Creature {
public:
    int GetCurrentAttack() const override { return std::max(0, GetCurrentLife()); }
};

}  // namespace tarnwick
