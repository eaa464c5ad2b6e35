#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

/// Puts a status effect on its target or, fired by an event, on its own hero.
class ApplyCardEffect : public Ability {
public:
    CardEffect* cardEffect = nullptr;

    void Describe(Fields& fields) override;

protected:
    void AbilityFunction(const AbilityAffectedCardEvent& event, Card& target) override;

    /// A character that has left play gets nothing.
    void Apply(Card& target);
};

/// Puts a status effect on your hero, whatever it was aimed at.
class ApplyCardEffectToHero : public ApplyCardEffect {
protected:
    Targets CalculateTargets(Character* target) override;
};

/// Puts a status effect on each of your creatures that carries a tag.
class ApplyCardEffectToAllFriendlySummons : public ApplyCardEffect {
public:
    /// `Any` reaches every creature.
    CardTag tagToMatch = CardTag::Any;

    void Describe(Fields& fields) override;
    Character* AIFindTarget() const override;

protected:
    Targets CalculateTargets(Character* target) override;

private:
    std::vector<Creature*> MatchingCreatures() const;
};

/// Puts several status effects on its target, in their order.
class ApplyCardEffects : public Ability {
public:
    std::vector<CardEffect*> cardEffects;

    void Describe(Fields& fields) override;

protected:
    void AbilityFunction(const AbilityAffectedCardEvent& event, Card& target) override;
};

void AddEffectApplyingClasses(RuleClasses& classes);

}  // namespace tarnwick
