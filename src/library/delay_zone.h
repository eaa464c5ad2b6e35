#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

/// The base of an arrival effect that asks whether its card came from the delay zone: the answer
/// is in the event that `AbilityFunction` receives.
class DelayedZoneAffectedAbility : public Ability {
public:
    void OnTriggerToFire(const TriggeredAbilityToFireEvent& event) override;

protected:
    void OnCreatureSummoned(const CreatureSummonedEvent& summon) override;
    void OnWeaponEquipped(const WeaponEquippedEvent& equip) override;

private:
    bool castFromDelayedZone = false;
};

/// The main ability of a castable that can be aimed at nothing, and so can only be parked.
class SpellWithDelayedAbilityOnly : public Ability {
public:
    bool CanTargetCard(const Card& /*card*/) const override { return false; }
};

void AddDelayZoneClasses(RuleClasses& classes);

}  // namespace tarnwick
