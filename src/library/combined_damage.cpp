#include "library/combined_damage.h"

#include "library/applying_effects.h"
#include "library/restricted_damage.h"

namespace tarnwick {
namespace {

/// Damages a character and, if it survives, puts a status effect on it.
class DamagePlusEffect : public ApplyCardEffect {
    void Describe(Fields& fields) override {
        ApplyCardEffect::Describe(fields);
        fields("damageAmount", damageAmount, kAmountRange);
        fields("damageType", damageType);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!AsCharacterInPlay(&target)) return;
        Hit(&target, damageAmount, damageType);
        Apply(Bearer(target));
    }

    virtual Card& Bearer(Card& target) const { return target; }

    Character* AIFindTarget() const override { return BiggestKillOrHero(*this, damageAmount); }

    int damageAmount = 0;
    DamageType damageType{};
};

/// Damages a character and puts a status effect on your hero.
class DamagePlusHeroEffect : public DamagePlusEffect {
    Card& Bearer(Card&) const override { return OwnHero(); }
};

/// With the fists equipped, deals a multiple of your hero's attack and puts a status effect on
/// the survivor.
class DamageFromQiFistsPlusEffect : public ApplyCardEffect {
    void Describe(Fields& fields) override {
        ApplyCardEffect::Describe(fields);
        fields("multiplier", multiplier);
        fields.Required("QiFistsTemplateCard", QiFistsTemplateCard);
    }

    bool CanTargetCard(const Card& card) const override {
        return Is<Character>(&card) && IsCopyOf(OwnWeapon(), QiFistsTemplateCard);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!AsCharacterInPlay(&target) || !OwnWeapon()) return;
        Hit(&target, OwnHero().GetCurrentAttack() * multiplier, OwnWeapon()->damageType);
        Apply(target);
    }

    Character* AIFindTarget() const override {
        return BiggestKillOrHero(*this, OwnHero().GetCurrentAttack());
    }

    int multiplier = 1;
    Weapon* QiFistsTemplateCard = nullptr;
};

/// Deals its damage and then does one thing more. Without a target in play it does neither.
class DamageWithFollowUp : public Damage {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) final {
        Character* victim = AsCharacterInPlay(&target);
        if (!victim) return;
        Hit(victim);
        FollowUp(*victim);
    }

    virtual void FollowUp(Character& victim) = 0;
};

/// Damages a character and heals your hero.
class DamagePlusHealHero : public DamageWithFollowUp {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("healAmount", healAmount, kAmountRange);
    }

    void FollowUp(Character&) override { RestoreLife(&OwnHero(), healAmount); }

    int healAmount = 0;
};

/// Damages a character and, if it survives, heals it. The opponent casts it only to kill.
class DamageThenHeal : public DamageWithFollowUp {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("healAmount", healAmount, kAmountRange);
    }

    void FollowUp(Character& victim) override {
        if (victim.GetCurrentLife() >= 1) RestoreLife(&victim, healAmount);
    }

    Character* AIFindTarget() const override {
        if (Character* creature = BiggestKill(*this, damageAmount)) return creature;
        return damageAmount >= EnemyHero().GetCurrentLife() ? &EnemyHero() : nullptr;
    }

    int healAmount = 0;
};

/// Damages a character, and your hero too.
class DamageTargetAndYourHero : public DamageWithFollowUp {
protected:
    void FollowUp(Character&) override { Hit(&OwnHero(), damageToHero); }

private:
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("damageToHero", damageToHero);
    }

    int damageToHero = 0;
};

/// Damages a character and, unless that kills it, your hero too.
class DamageTargetNotDestroyedDamageYourHero : public DamageTargetAndYourHero {
    void FollowUp(Character& victim) override {
        if (victim.IsInPlay()) DamageTargetAndYourHero::FollowUp(victim);
    }
};

/// Damages a character and, unless that kills it, gives your weapon 1 attack.
class DamageTargetNotDestroyedImproveWeapon : public DamageWithFollowUp {
    void FollowUp(Character& victim) override {
        if (victim.IsInPlay()) AddWeaponAttack(OwnWeapon(), 1);
    }
};

/// Damages the enemy hero and gives your weapon 1 attack.
class DamageEnemyHeroImproveWeapon : public DamageEnemyHero {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target);
        AddWeaponAttack(OwnWeapon(), 1);
    }
};

/// Damages the enemy hero and takes the topmost weapon of your deck into your hand.
class DamageEnemyHeroAndDrawNextWeapon : public DamageEnemyHero {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target);
        FetchWeapon(OwnPlayer());
    }
};

/// Destroys the enemy hero's weapon and then damages that hero.
class DamageAndDisarmHero : public Damage {
    bool CanTargetCard(const Card& card) const override {
        return &card == &EnemyHero() && HasBreakableWeapon(Opponent());
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (Is<Hero>(&target)) DestroyWeaponOf(*target.controllingPlayer);
        Hit(&target);
    }

    Character* AIFindTarget() const override { return IfTargetable(EnemyHero()); }
};

/// A hit that the target answers first, as in a fight: your hero dies only once it has landed.
template <class Base>
class Countered : public Base {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Character* victim = AsCharacterInPlay(&target);
        if (!victim) return;
        Hero& hero = this->OwnHero();
        this->GC().PerformPossibleCounterAttack(hero, *victim);
        this->Hit(victim, DamageAmount());
        hero.CheckDeath();
    }

    virtual int DamageAmount() const { return this->damageAmount; }
};

/// Damages a character, which counter-attacks your hero.
class DamageWithCounterAttack : public Countered<Damage> {};

/// Damages an enemy creature, which counter-attacks your hero.
class DamageToEnemySummonWithCounterAttack : public Countered<DamageToEnemySummon> {};

/// With a certain weapon equipped, adds your hero's attack to a hit that is counter-attacked.
class DamageWithCounterAttackPlusQiWeapon : public Countered<Damage> {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields.Required("weaponTemplate", weaponTemplate);
    }

    bool CanTargetCard(const Card& card) const override {
        return Is<Character>(&card) && !IsOwnHero(&card) && IsCopyOf(OwnWeapon(), weaponTemplate);
    }

    int DamageAmount() const override { return damageAmount + OwnHero().GetCurrentAttack(); }

    Weapon* weaponTemplate = nullptr;
};

}  // namespace

void AddCombinedDamageClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<DamagePlusEffect>("DamagePlusEffect");
    abilities.Add<DamagePlusHeroEffect>("DamagePlusHeroEffect");
    abilities.Add<DamageFromQiFistsPlusEffect>("DamageFromQiFistsPlusEffect");
    abilities.Add<DamagePlusHealHero>("DamagePlusHealHero");
    abilities.Add<DamageThenHeal>("DamageThenHeal");
    abilities.Add<DamageTargetAndYourHero>("DamageTargetAndYourHero");
    abilities.Add<DamageTargetNotDestroyedDamageYourHero>("DamageTargetNotDestroyedDamageYourHero");
    abilities.Add<DamageTargetNotDestroyedImproveWeapon>("DamageTargetNotDestroyedImproveWeapon");
    abilities.Add<DamageEnemyHeroImproveWeapon>("DamageEnemyHeroImproveWeapon");
    abilities.Add<DamageEnemyHeroAndDrawNextWeapon>("DamageEnemyHeroAndDrawNextWeapon");
    abilities.Add<DamageAndDisarmHero>("DamageAndDisarmHero");
    abilities.Add<DamageWithCounterAttack>("DamageWithCounterAttack");
    abilities.Add<DamageToEnemySummonWithCounterAttack>("DamageToEnemySummonWithCounterAttack");
    abilities.Add<DamageWithCounterAttackPlusQiWeapon>("DamageWithCounterAttackPlusQiWeapon");
}

}  // namespace tarnwick
