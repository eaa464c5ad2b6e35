/*
 * Registers abilities that destroy creatures, two of them with a further result for a hero. Each
 * one checks again on resolving that its victim is still a creature in play, and does nothing
 * otherwise. What is needed from the victim is read before `DestroyCard` is called on its
 * controlling player.
 */
#include "library/destroying.h"

#include "library/damage.h"

namespace tarnwick {
namespace {

/// Sacrifices one of your creatures to damage the enemy hero, once for each level in a class and
/// at least once.
class DestroyOwnSummonPlusDamageEnemyHero : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("heroClass", heroClass);
    }

    bool CanTargetCard(const Card& card) const override {
        return Is<Creature>(&card) && IsOwn(&card);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!AsCreatureInPlay(&target)) return;
        // Kept before the destruction, so that finding the opposing hero does not depend on the
        // card's state afterwards.
        Player& side = *target.controllingPlayer;
        side.DestroyCard(target);
        // The floor of 1 keeps the damage from vanishing without levels: with a `damageAmount` of
        // 3, level 0 deals 3 and level 4 deals 12.
        const int level = std::max(1, OwnHero().GetLevelForClass(heroClass));
        Hit(&side.GetOpponent().GetHero(), damageAmount * level);
    }

    // The AI goes through its own board in order of current life and takes the first creature that
    // can be targeted.
    Character* AIFindTarget() const override {
        return FirstTargetable(SortedBy(OwnBoard(), std::mem_fn(&Creature::GetCurrentLife)));
    }

    HeroClass heroClass = HeroClass::Necromancer;
};

/// Destroys a creature, whose hero is healed by the life that it had.
class DestroyPlusHealControllingHero : public Ability {
    bool CanTargetCard(const Card& card) const override { return Is<Creature>(&card); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        const Creature* victim = AsCreatureInPlay(&target);
        if (!victim) return;
        // Must be read while the creature still lives: one with 2 life left gives a heal of 2.
        const int life = victim->GetCurrentLife();
        Player& side = *target.controllingPlayer;
        side.DestroyCard(target);
        RestoreLife(&side.GetHero(), life);
    }
};

/// Destroys the creature that this card has wounded last.
class DestroyOtherSummonWhenDamagedByThisCard : public Ability {
    // Only notes the victim and queues; a hit for 0 does not count. A later hit replaces the noted
    // creature.
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsThisCard(hit.attackerCard) || hit.amount < 1) return;
        if (!Is<Creature>(hit.defenderCard)) return;
        defendingCreature = As<Creature>(hit.defenderCard);
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // The creature may have left play between the hit and this point.
        if (Creature* victim = AsCreatureInPlay(defendingCreature.Get())) {
            victim->controllingPlayer->DestroyCard(*victim);
        }
    }

    Handle<Creature> defendingCreature;
};

}  // namespace

void AddDestroyingClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<DestroyOwnSummonPlusDamageEnemyHero>("DestroyOwnSummonPlusDamageEnemyHero")
        .FiredBy(TriggerType::None);
    // This ability and the one above name no trigger, while the last one depends on damage events.
    abilities.Add<DestroyPlusHealControllingHero>("DestroyPlusHealControllingHero")
        .FiredBy(TriggerType::None);
    abilities
        .Add<DestroyOtherSummonWhenDamagedByThisCard>("DestroyOtherSummonWhenDamagedByThisCard")
        .FiredBy(TriggerType::CharacterDamagedEvent);
}

}  // namespace tarnwick
