/*
 * Carries the answer from a card's arrival to its ability: the summon or equip handler stores the
 * flag and queues, and the trigger handler later resolves with it.
 */
#include "library/delay_zone.h"

namespace tarnwick {

void DelayedZoneAffectedAbility::OnCreatureSummoned(const CreatureSummonedEvent& summon) {
    // Other cards' arrivals must not overwrite the stored flag.
    if (!IsThisCard(summon.creature)) return;
    castFromDelayedZone = summon.castFromDelayedZone;
    Queue();
}

void DelayedZoneAffectedAbility::OnWeaponEquipped(const WeaponEquippedEvent& equip) {
    if (!IsThisCard(equip.card)) return;
    castFromDelayedZone = equip.castFromDelayedZone;
    Queue();
}

// Resolves without a target.
void DelayedZoneAffectedAbility::OnTriggerToFire(const TriggeredAbilityToFireEvent& event) {
    if (event.triggeredAbility == this) ResolveAbility(nullptr, castFromDelayedZone);
}

void AddDelayZoneClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<SpellWithDelayedAbilityOnly>("SpellWithDelayedAbilityOnly")
        .On(CardType::Castable);
}

}  // namespace tarnwick
