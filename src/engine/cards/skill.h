#pragma once

#include "engine/cards/card.h"

namespace tarnwick {

/// A card that stands beside its hero for the whole battle. An active skill can be used once per
/// turn while it has uses left; a passive one works through its triggers alone.
class Skill : public Card {
public:
    using KindClass = Skill;
    static constexpr bool IsKind(CardType kind) { return kind == CardType::Skill; }

    Skill() : Card(CardType::Skill) {}

    /// Per battle; a negative number means no limit.
    int initialUses = 0;
    bool activeAbility = false;
    bool usedThisTurn = false;

    void Describe(Fields& fields) override;
    void OnCreationScript() override;
    bool CanBeCastThisTurn() const override;

    int GetUsesRemaining() const { return _usesRemaining; }
    void SetUsesRemaining(int uses);
    void SpendUse();

private:
    void OnTurnStarted(const TurnStartedEvent& turn);

    int _usesRemaining = 0;
};

/// The hydra's skill. The 5 of its text grows with the seasons of the run.
class HydraIndestructible : public Skill {
public:
    std::string GetCardDescription() const override;
};

}  // namespace tarnwick
