#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

/// Deals a fixed amount of one damage type to its target. Fired by an event it has no target, and
/// so hits its own hero, unless a subclass chooses targets of its own.
class Damage : public Ability {
public:
    int damageAmount = 0;
    DamageType damageType{};

    void Describe(Fields& fields) override;
    /// The toughest enemy creature that the hit would kill, or else the enemy hero.
    Character* AIFindTarget() const override;

protected:
    void AbilityFunction(const AbilityAffectedCardEvent& event, Card& target) override;

    using Ability::Hit;
    void Hit(Card* target) { Hit(target, damageAmount, damageType); }
    void Hit(Card* target, int amount) { Hit(target, amount, damageType); }
};

/// The toughest enemy creature that `ability` can target and `amount` damage would kill, or null.
Character* BiggestKill(const Ability& ability, int amount);
/// That creature or else, if the ability can target it, the enemy hero.
Character* BiggestKillOrHero(const Ability& ability, int amount);

void AddDamageClasses(RuleClasses& classes);

}  // namespace tarnwick
