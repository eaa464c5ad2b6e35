#pragma once

#include <vector>

#include "scripts/script_vocabulary.h"

// What the families of hero skills have in common.

namespace tarnwick {

/// Summons tokens for you, as many as your board has room for.
class SpawningSkill : public Ability {
public:
    Creature* creatureToSummon = nullptr;
    int copiesToSummon = 0;

    void Describe(Fields& fields) override;

protected:
    void AbilityFunction(const AbilityAffectedCardEvent& event, Card& target) override;
};

/// Resolves once for each card that it was queued for, oldest first, with that card as its target.
class CardByCardSkill : public Ability {
protected:
    void QueueFor(Card& card);

private:
    Targets CalculateTargets(Character* target) override;

    std::vector<Handle<Card>> _waiting;
};

/// True in `percent` cases out of a hundred.
bool RollPercent(Random& chance, int percent);

}  // namespace tarnwick
