#include "scripts/skill_script.h"

namespace tarnwick {

void ArmorSkill::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields("armorToAdd", armorToAdd);
}

void ArmorSkill::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& /*target*/) {
    GainArmor(armorToAdd);
}

void SpawningSkill::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Required("creatureToSummon", creatureToSummon);
    fields("copiesToSummon", copiesToSummon);
}

void SpawningSkill::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& /*target*/) {
    SummonTokens(OwnPlayer(), *creatureToSummon, copiesToSummon);
}

void CardByCardSkill::QueueFor(Card& card) {
    _waiting.emplace_back(&card);
    Queue();
}

Targets CardByCardSkill::CalculateTargets(Character* /*target*/) {
    if (_waiting.empty()) return {};
    Card* oldest = _waiting.front().Get();
    _waiting.erase(_waiting.begin());
    return {oldest};
}

bool RollPercent(Random& chance, int percent) {
    return chance.Range(0, 100) < percent;
}

bool IsNinjaCreature(const Card* card) {
    return Is<Creature>(card) && card->hasTag(CardTag::Ninja);
}

void Strengthen(Creature* creature, int attack, int life) {
    if (!AsCharacterInPlay(creature)) return;
    if (attack > 0) creature->AddAttack(attack);
    if (life <= 0) return;
    creature->SetMaxLife(creature->GetMaxLife() + life);
    creature->SetCurrentLife(creature->GetCurrentLife() + life);
}

}  // namespace tarnwick
