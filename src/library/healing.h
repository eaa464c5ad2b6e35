#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

/// Heals its target or, fired by an event, its own hero.
class Heal : public Ability {
public:
    int healAmount = 0;

    void Describe(Fields& fields) override;
    /// The own hero, while it is hurt.
    Character* AIFindTarget() const override;

protected:
    void AbilityFunction(const AbilityAffectedCardEvent& event, Card& target) override;
};

void AddHealingClasses(RuleClasses& classes);

}  // namespace tarnwick
