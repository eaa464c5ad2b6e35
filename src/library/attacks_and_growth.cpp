#include "library/attacks_and_growth.h"

namespace tarnwick {
namespace {

/// Gives its target one more attack this turn.
class ExtraAttack : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        GrantAttacks(&target, 1);
    }
};

/// Gives your hero one more attack this turn.
class PotionOfSpeed : public ExtraAttack {
    Targets CalculateTargets(Character*) override { return {&OwnHero()}; }
};

/// Gives a creature one more attack this turn, also in the turn it arrives.
class BonusAttackForSummonHaste : public ExtraAttack {
    bool CanTargetCard(const Card& card) const override { return Is<Creature>(&card); }
};

/// Gives one of your creatures one more attack this turn. The opponent picks its strongest.
class SummonGainsAttack : public ExtraAttack {
    bool CanTargetCard(const Card& card) const override { return IsOnBoard(card, OwnPlayer()); }

    Character* AIFindTarget() const override {
        return FirstTargetable(ByAttackDescending(OwnBoard()));
    }
};

/// Gives your hero more attacks this turn.
class BonusAttackForHero : public Ability {
protected:
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("bonusAttacks", bonusAttacks);
    }

private:
    Targets CalculateTargets(Character*) override { return {&OwnHero()}; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        GrantAttacks(&target, bonusAttacks);
    }

    int bonusAttacks = 1;
};

/// Your hero has more attacks in each turn that it begins with little life.
class BonusAttackForHeroLifeThreshold : public BonusAttackForHero {
    void Describe(Fields& fields) override {
        BonusAttackForHero::Describe(fields);
        fields("lifeThreshold", lifeThreshold);
    }

    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (IsOwn(turn.currentPlayer) && OwnHero().GetCurrentLife() <= lifeThreshold) Queue();
    }

    // The chosen target or the own hero, as any ability has it, rather than always the own hero.
    Targets CalculateTargets(Character* target) override {
        return Ability::CalculateTargets(target);  // NOLINT(bugprone-parent-virtual-call)
    }

    int lifeThreshold = 15;
};

/// Lets this card attack now, unless it can already.
class Haste : public Ability {
    Targets CalculateTargets(Character*) override { return {&ThisCard()}; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        const Character* self = AsCharacterInPlay(&target);
        if (self && self->GetAttacksRemainingThisTurn() == 0) GrantAttacks(&target, 1);
    }
};

/// A creature gains attack and life for as long as it stays in play. A wound stays a wound.
class SummonGainsAttackDamageAndLife : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("attackToAdd", attackToAdd, kChangeRange);
        fields("lifeToAdd", lifeToAdd, kChangeRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Creature* creature = AsCreatureInPlay(&target);
        if (!creature) return;
        creature->AddAttack(attackToAdd);
        RaiseLife(creature, lifeToAdd);
    }

    int attackToAdd = 0;
    int lifeToAdd = 0;
};

/// This creature grows at the end of your turn.
class CreatureGainsAttackDamageAndLifeAtEndTurn : public SummonGainsAttackDamageAndLife {
    void OnTurnEnded(const TurnEndedEvent& turn) override {
        if (IsOwn(turn.player) && IsInPlay()) Queue();
    }

    Targets CalculateTargets(Character*) override { return {&ThisCard()}; }
};

/// While this weapon is equipped, it gains attack from each spell that you cast.
class GainWeaponDamageEquipPerSpell : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("damageToGain", damageToGain);
    }

    void OtherStartItems() override { Listen<&GainWeaponDamageEquipPerSpell::OnCastableCast>(); }

    void OnCastableCast(const CastableCastEvent& cast) {
        if (Is<Spell>(cast.card) && IsEquipped() && IsOwn(cast.card)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (IsEquipped()) AddWeaponAttack(OwnWeapon(), damageToGain);
    }

    int damageToGain = 1;
};

/// Gives your weapon attack and durability, unless its durability is below 0.
class EnchantWeapon : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("durabilityAmount", durabilityAmount, kChangeRange);
        fields("increasedAttackAmount", increasedAttackAmount);
    }

    static bool CanEnchant(const Weapon* weapon) {
        return weapon && weapon->GetCurrentDurability() >= 0;
    }

    bool CanTargetCard(const Card& card) const override {
        return IsOwnHero(&card) && CanEnchant(OwnWeapon());
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Weapon* weapon = target.controllingPlayer->currentWeapon.Get();
        if (!CanEnchant(weapon)) return;
        AddWeaponAttack(weapon, increasedAttackAmount);
        AddDurability(weapon, durabilityAmount);
    }

    Character* AIFindTarget() const override { return OwnWeapon() ? &OwnHero() : nullptr; }

    int durabilityAmount = 0;
    int increasedAttackAmount = 0;
};

}  // namespace

void AddAttackAndGrowthClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<PotionOfSpeed>("PotionOfSpeed");
    abilities.Add<BonusAttackForSummonHaste>("BonusAttackForSummonHaste");
    abilities.Add<SummonGainsAttack>("SummonGainsAttack");
    abilities.Add<BonusAttackForHero>("BonusAttackForHero");
    abilities.Add<BonusAttackForHeroLifeThreshold>("BonusAttackForHeroLifeThreshold")
        .FiredBy(TriggerType::TurnStartedEvent);
    abilities.Add<Haste>("Haste").On(CardType::Character);
    abilities.Add<SummonGainsAttackDamageAndLife>("SummonGainsAttackDamageAndLife")
        .FiredBy(TriggerType::None);
    abilities
        .Add<CreatureGainsAttackDamageAndLifeAtEndTurn>("CreatureGainsAttackDamageAndLifeAtEndTurn")
        .FiredBy(TriggerType::TurnEndedEvent)
        .On(CardType::Creature);
    abilities.Add<GainWeaponDamageEquipPerSpell>("GainWeaponDamageEquipPerSpell")
        .SelfDriven()
        .On(CardType::Weapon);
    abilities.Add<EnchantWeapon>("EnchantWeapon");
}

}  // namespace tarnwick
