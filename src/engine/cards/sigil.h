#pragma once

#include "engine/cards/card.h"

namespace tarnwick {

/// A card that stays in its player's sigil row for some of that player's turns.
class Sigil : public Card {
public:
    using KindClass = Sigil;
    static constexpr bool IsKind(CardType kind) { return kind == CardType::Sigil; }

    Sigil() : Card(CardType::Sigil) {}

    /// With a negative number the sigil never runs out.
    int initialDuration = 0;
    /// Its main ability is queued when it runs out.
    bool triggerOnExpiry = false;

    void Describe(Fields& fields) override;
    void OnCreationScript() override;
    void InitialiseStats() override;

    bool IsInPlay() const;
    int GetTurnsRemaining() const { return _turnsRemaining; }
    void SetTurnsRemamining(int turns);
    /// Spends one turn, and discards the sigil at 0. Does nothing unless it is inscribed.
    void ReduceDuration();

private:
    void OnBeforeTurnStarted(const BeforeTurnStartedEvent& turn);

    int _turnsRemaining = 0;
};

}  // namespace tarnwick
