#include "library/damage_reactions.h"

#include "library/restricted_damage.h"

namespace tarnwick {
namespace {

/// While this weapon is equipped, each spell that you cast damages the enemy hero.
class DamageOnCastingSpellEquip : public Damage {
    void OtherStartItems() override { Listen<&DamageOnCastingSpellEquip::OnCardCast>(); }

    void OnCardCast(const CastableCastEvent& cast) {
        if (Is<Spell>(cast.card) && IsEquipped() && IsOwn(cast.card)) Queue();
    }

    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }
};

/// While this weapon is equipped, an enemy that takes damage of one type takes some more, or as
/// much again.
class DamageOnDamageTypeEquip : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("isDoubleDamage", isDoubleDamage);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.damageType != damageType || hit.amount < 1 || IsThisCard(hit.attackerCard)) return;
        if (!IsEquipped() || !IsEnemy(hit.defenderCard)) return;
        newTargetCard = hit.defenderCard;
        newDamageAmount = hit.amount;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Hit(newTargetCard.Get(), isDoubleDamage ? newDamageAmount : damageAmount);
    }

    bool isDoubleDamage = false;
    Handle<Character> newTargetCard;
    int newDamageAmount = 0;
};

/// Whoever your hero wounds with this weapon in your turn takes a second hit.
class DamageOnWeaponDamageToDefender : public Damage {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsEquipped() || hit.amount < 1 || !IsOwnHero(hit.attackerCard)) return;
        if (hit.damageType != OwnWeapon()->damageType || !IsOwnTurn()) return;
        defender = hit.defenderCard;
        Queue();
    }

    Targets CalculateTargets(Character*) override { return {defender.Get()}; }

    Handle<Card> defender;
};

/// While this weapon is equipped, the enemy hero takes as much damage as your hero is healed.
class DamageEnemyHeroOnHeroHealEquip : public Damage {
    void OnCharacterHealed(const CharacterHealedEvent& heal) override {
        if (!IsEquipped() || !IsOwnHero(heal.targetCard)) return;
        newDamageAmount = heal.amount;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Hit(&EnemyHero(), newDamageAmount);
    }

    int newDamageAmount = 0;
};

/// This creature damages the enemy hero at the end of your turn.
class SummonDamagesEnemyHeroEOT : public DamageEnemyHero {
    void OnTurnEnded(const TurnEndedEvent& turn) override {
        if (IsOwn(turn.player) && IsInPlay()) Queue();
    }
};

/// While it lies in your hand, it damages your hero at the start of your turn.
class Curse : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("notTurn0", notTurn0);
    }

    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (!IsOwn(turn.currentPlayer) || (notTurn0 && GC().GetCurrentRound() <= 0)) return;
        if (Contains(OwnPlayer().cardsInHand, &ThisCard())) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Hit(&OwnHero(), DamageFor(OwnPlayer().cardsInHand), DamageType::Necrotic);
    }

    virtual int DamageFor(const std::vector<Card*>& hand) const = 0;

    /// It spares the opening round.
    bool notTurn0 = false;
};

/// A curse that counts the cards in your hand, itself among them.
class DamageHeroIfInHandBasedOnHandCards : public Curse {
    int DamageFor(const std::vector<Card*>& hand) const override { return Count(hand); }
};

/// A curse that adds up the costs of the weapons in your hand.
class DamageHeroIfInHandBasedOnCostOfWeaponHandCards : public Curse {
    int DamageFor(const std::vector<Card*>& hand) const override {
        int total = 0;
        for (const Weapon* weapon : AllOf<Weapon>(hand)) total += weapon->GetModifiedManaCost();
        return total;
    }
};

/// A curse that strikes with the highest attack among the creatures in your hand.
class DamageHeroIfInHandBasedOnMaxAttackSummonHandCard : public Curse {
    int DamageFor(const std::vector<Card*>& hand) const override {
        int highest = 0;
        for (const Creature* creature : AllOf<Creature>(hand)) {
            highest = std::max(highest, creature->GetCurrentAttack());
        }
        return highest;
    }
};

}  // namespace

void AddDamageReactionClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<DamageOnCastingSpellEquip>("DamageOnCastingSpellEquip")
        .SelfDriven()
        .On(CardType::Weapon);
    abilities.Add<DamageOnDamageTypeEquip>("DamageOnDamageTypeEquip")
        .FiredBy(TriggerType::CharacterDamagedEvent)
        .On(CardType::Weapon);
    abilities.Add<DamageOnWeaponDamageToDefender>("DamageOnWeaponDamageToDefender")
        .FiredBy(TriggerType::CharacterDamagedEvent)
        .On(CardType::Weapon);
    abilities.Add<DamageEnemyHeroOnHeroHealEquip>("DamageEnemyHeroOnHeroHealEquip")
        .FiredBy(TriggerType::CharacterHealedEvent)
        .On(CardType::Weapon);
    abilities.Add<SummonDamagesEnemyHeroEOT>("SummonDamagesEnemyHeroEOT")
        .FiredBy(TriggerType::TurnEndedEvent)
        .On(CardType::Creature);
    abilities.Add<DamageHeroIfInHandBasedOnHandCards>("DamageHeroIfInHandBasedOnHandCards")
        .FiredBy(TriggerType::TurnStartedEvent)
        .DamageTypes(DamageType::Necrotic);
    abilities
        .Add<DamageHeroIfInHandBasedOnCostOfWeaponHandCards>(
            "DamageHeroIfInHandBasedOnCostOfWeaponHandCards")
        .FiredBy(TriggerType::TurnStartedEvent)
        .DamageTypes(DamageType::Necrotic);
    abilities
        .Add<DamageHeroIfInHandBasedOnMaxAttackSummonHandCard>(
            "DamageHeroIfInHandBasedOnMaxAttackSummonHandCard")
        .FiredBy(TriggerType::TurnStartedEvent)
        .DamageTypes(DamageType::Necrotic);
}

}  // namespace tarnwick
