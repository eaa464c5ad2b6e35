#pragma once

#include "library/damage.h"

namespace tarnwick {

/// Damages the enemy hero, whether it is cast or fired by an event.
class DamageEnemyHero : public Damage {
public:
    bool CanTargetCard(const Card& card) const override;
    Character* AIFindTarget() const override;

protected:
    Targets CalculateTargets(Character* target) override;
};

/// Damages an enemy creature. The opponent casts it only to kill.
class DamageToEnemySummon : public Damage {
public:
    bool CanTargetCard(const Card& card) const override;
    Character* AIFindTarget() const override;
};

void AddRestrictedDamageClasses(RuleClasses& classes);

}  // namespace tarnwick
