/*
 * Deals plain damage and picks targets for the AI, through two helpers that take any ability and
 * amount.
 */
#include "library/damage.h"

namespace tarnwick {

void Damage::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields("damageAmount", damageAmount, kAmountRange);
    fields("damageType", damageType);
}

void Damage::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& target) {
    Hit(&target);
}

Character* Damage::AIFindTarget() const {
    // The hint puts the hero before even a certain kill, provided the hero can be targeted.
    if (aiHintPrioritiseHero && CanTargetCard(EnemyHero())) return &EnemyHero();
    return BiggestKillOrHero(*this, damageAmount);
}

Character* BiggestKill(const Ability& ability, int amount) {
    const Player& enemy = ability.ThisCard().controllingPlayer->GetOpponent();
    // Sorting by falling life makes the first match the toughest: with amount 4 and lives 6, 4 and
    // 2, the creature with 4 is chosen.
    return FirstWhere(ByLifeDescending(enemy.cardsInPlay), [&](const Creature* creature) {
        return creature->GetCurrentLife() <= amount && ability.CanTargetCard(*creature);
    });
}

Character* BiggestKillOrHero(const Ability& ability, int amount) {
    if (Character* creature = BiggestKill(ability, amount)) return creature;
    Hero& hero = ability.ThisCard().controllingPlayer->GetOpponent().GetHero();
    // Null means there is neither a kill nor a targetable hero.
    return ability.CanTargetCard(hero) ? &hero : nullptr;
}

void AddDamageClasses(RuleClasses& classes) {
    classes.abilities.Add<Damage>("Damage");
}

}  // namespace tarnwick
