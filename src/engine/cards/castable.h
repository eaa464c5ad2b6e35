#pragma once

#include "engine/cards/card.h"

namespace tarnwick {

/// A card that resolves its main ability once and goes to the discard pile.
class Castable : public Card {
public:
    using KindClass = Castable;
    static constexpr bool IsKind(CardType kind) {
        return kind == CardType::Spell || kind == CardType::Equipment || kind == CardType::Artifact;
    }

protected:
    using Card::Card;
};

/// The one castable that silence stops.
class Spell : public Castable {
public:
    using KindClass = Spell;
    static constexpr bool IsKind(CardType kind) { return kind == CardType::Spell; }

    Spell() : Castable(CardType::Spell) {}

    bool CanBeCastThisTurn() const override;
};

class Equipment : public Castable {
public:
    using KindClass = Equipment;
    static constexpr bool IsKind(CardType kind) { return kind == CardType::Equipment; }

    Equipment() : Castable(CardType::Equipment) {}
};

class Artifact : public Castable {
public:
    using KindClass = Artifact;
    static constexpr bool IsKind(CardType kind) { return kind == CardType::Artifact; }

    Artifact() : Castable(CardType::Artifact) {}
};

}  // namespace tarnwick
