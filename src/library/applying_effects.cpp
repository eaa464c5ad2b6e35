#include "library/applying_effects.h"

namespace tarnwick {

void ApplyCardEffect::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Required("cardEffect", cardEffect);
}

void ApplyCardEffect::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& target) {
    Apply(target);
}

void ApplyCardEffect::Apply(Card& target) {
    if (Is<Character>(&target) && !AsCharacterInPlay(&target)) return;
    target.ApplyCardEffect(*cardEffect, this);
}

Targets ApplyCardEffectToHero::CalculateTargets(Character* /*target*/) {
    return {&OwnHero()};
}

void ApplyCardEffectToAllFriendlySummons::Describe(Fields& fields) {
    ApplyCardEffect::Describe(fields);
    fields("tagToMatch", tagToMatch);
}

std::vector<Creature*> ApplyCardEffectToAllFriendlySummons::MatchingCreatures() const {
    return Filtered(OwnBoard(), [this](const Creature* creature) {
        return tagToMatch == CardTag::Any || creature->hasTag(tagToMatch);
    });
}

Targets ApplyCardEffectToAllFriendlySummons::CalculateTargets(Character* /*target*/) {
    return AsTargets(MatchingCreatures());
}

Character* ApplyCardEffectToAllFriendlySummons::AIFindTarget() const {
    return MatchingCreatures().empty() ? nullptr : &OwnHero();
}

void ApplyCardEffects::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields.Required("cardEffects", cardEffects);
}

void ApplyCardEffects::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& target) {
    for (const CardEffect* effect : cardEffects) target.ApplyCardEffect(*effect, this);
}

namespace {

/// Puts a status effect on its own card.
class ApplyCardEffectToSelf : public ApplyCardEffect {
    Targets CalculateTargets(Character*) override { return {&ThisCard()}; }
};

}  // namespace

void AddEffectApplyingClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<ApplyCardEffect>("ApplyCardEffect");
    abilities.Add<ApplyCardEffectToHero>("ApplyCardEffectToHero");
    abilities.Add<ApplyCardEffectToAllFriendlySummons>("ApplyCardEffectToAllFriendlySummons");
    abilities.Add<ApplyCardEffectToSelf>("ApplyCardEffectToSelf");
    abilities.Add<ApplyCardEffects>("ApplyCardEffects");
}

}  // namespace tarnwick
