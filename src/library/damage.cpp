#include "library/damage.h"

namespace tarnwick {

void Damage::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields("damageAmount", damageAmount);
    fields("damageType", damageType);
}

void Damage::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& target) {
    Hit(&target);
}

Character* Damage::AIFindTarget() const {
    Character* hero = IfTargetable(EnemyHero());
    if (hero && aiHintPrioritiseHero) return hero;
    for (Creature* creature : ByLifeDescending(EnemyBoard())) {
        if (creature->GetCurrentLife() <= damageAmount && CanTargetCard(*creature)) return creature;
    }
    return hero;
}

void AddDamageClasses(RuleClasses& classes) {
    classes.abilities.Add<Damage>("Damage");
}

}  // namespace tarnwick
