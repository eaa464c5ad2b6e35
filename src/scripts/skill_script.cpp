/*
 * Summons tokens, rolls percentages and hands waiting cards out one per firing.
 */
#include "scripts/skill_script.h"

namespace tarnwick {

void SpawningSkill::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Required("creatureToSummon", creatureToSummon);
    fields("copiesToSummon", copiesToSummon, kAmountRange);
}

void SpawningSkill::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& /*target*/) {
    SummonTokens(OwnPlayer(), *creatureToSummon, copiesToSummon);
}

void CardByCardSkill::QueueFor(Card& card) {
    // Stored before queueing, so that the firing finds its card.
    _waiting.emplace_back(&card);
    Queue();
}

Targets CardByCardSkill::CalculateTargets(Character* /*target*/) {
    if (_waiting.empty()) return {};
    Card* oldest = _waiting.front().Get();
    // Dropped here so that the next firing moves on: A then B queued resolve as A, then B.
    _waiting.erase(_waiting.begin());
    return {oldest};
}

bool RollPercent(Random& chance, int percent) {
    return chance.Range(0, 100) < percent;
}

}  // namespace tarnwick
