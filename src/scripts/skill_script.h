#pragma once

#include <string_view>
#include <vector>

#include "library/vocabulary.h"

// What the families of hero skills have in common.

namespace tarnwick {

/// Registers the script of a skill card.
template <class Script>
ClassNeeds& AddSkill(RuleClasses& classes, std::string_view name) {
    return classes.abilities.Add<Script>(name).On(CardType::Skill);
}

/// Gives your hero armour.
class ArmorSkill : public Ability {
public:
    int armorToAdd = 0;

    void Describe(Fields& fields) override;

protected:
    void AbilityFunction(const AbilityAffectedCardEvent& event, Card& target) override;
};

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

bool IsNinjaCreature(const Card* card);

/// Raises a creature's attack and life for good. One that has left play gets nothing, and so does
/// a stat whose amount is not above 0.
void Strengthen(Creature* creature, int attack, int life);

}  // namespace tarnwick
