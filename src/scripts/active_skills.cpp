#include "scripts/active_skills.h"

#include "library/applying_effects.h"
#include "library/damage.h"
#include "platform/base/rounding.h"
#include "scripts/skill_script.h"

namespace tarnwick {
namespace {

/// Stores your unspent mana as uses. At eight they are all spent on status effects for your hero.
class Skill8thGateOfQi : public ApplyCardEffects {
    static constexpr int kGates = 8;
    /// Makes up for the use that was just spent, and adds one.
    static constexpr int kGainedByEachUse = 2;

    void AbilityFunction(const AbilityAffectedCardEvent& event, Card&) override {
        Skill* skill = As<Skill>(&ThisCard());
        if (!skill) return;
        const int mana = OwnPlayer().GetResourcesThisTurn();
        skill->SetUsesRemaining(skill->GetUsesRemaining() + mana + kGainedByEachUse);
        OwnPlayer().SetResourcesThisTurn(0);
        if (skill->GetUsesRemaining() < kGates) return;
        skill->SetUsesRemaining(0);
        ApplyCardEffects::AbilityFunction(event, OwnHero());
    }
};

/// Deals Acid damage to the whole enemy side, whichever hero it is aimed at.
class SkillAcidSpit : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("baseDamage", baseDamage, kAmountRange);
    }

    bool CanTargetCard(const Card& card) const override { return Is<Hero>(&card); }
    Character* AIFindTarget() const override { return &EnemyHero(); }
    Targets CalculateTargets(Character*) override { return BoardAndHero(Opponent()); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target, baseDamage, DamageType::Acid);
    }

    int baseDamage = 0;
};

/// Gives your hero armour.
class SkillAddArmor : public ArmorScript {
    bool CanTargetCard(const Card& card) const override { return IsOwnHero(&card); }
};

/// Puts status effects on your hero.
class SkillApplyCardEffectsToHeroOnly : public ApplyCardEffects {
    bool CanTargetCard(const Card& card) const override { return IsOwnHero(&card); }
};

/// Deals your armour as damage to the whole enemy side, and then takes the armour.
class SkillEarthquake1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("damageType", damageType);
    }

    bool CanTargetCard(const Card&) const override { return OwnHero().GetCurrentArmor() > 0; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Hero& hero = OwnHero();
        for (Card* enemy : BoardAndHero(Opponent())) Hit(enemy, hero.GetCurrentArmor(), damageType);
        hero.RemoveArmor(&ThisCard(), hero.GetCurrentArmor());
    }

    DamageType damageType{};
};

/// Deals your weapon's attack, and a tenth of the life that your hero is missing.
class SkillFieryOutburst1 : public Damage {
    static constexpr float kMissingLifePerDamage = 10;

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!AsCharacterInPlay(&target)) return;
        const int missingLife = OwnHero().GetMaxLife() - OwnHero().GetCurrentLife();
        damageAmount = (OwnWeapon() ? OwnWeapon()->GetCurrentAttack() : 0) +
                       RoundToInt(static_cast<float>(missingLife) / kMissingLifePerDamage);
        Hit(&target);
    }
};

/// Gives mana to the side that it is aimed at, if that side has enough creatures.
class SkillGainManaMinSummons : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("manaToGain", manaToGain, kChangeRange);
        fields("minSummons", minSummons);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!AsCharacterInPlay(&target)) return;
        Player& side = *target.controllingPlayer;
        if (Count(side.cardsInPlay) >= minSummons) GainResources(side, manaToGain);
    }

    int manaToGain = 1;
    int minSummons = 1;
};

/// Several times over: discards the enemy's top card, and hits the target.
class SkillMillCardsFromEnemyDeckAndDamage : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("cardsToMill", cardsToMill, kAmountRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        for (int i = 0; i < cardsToMill; ++i) {
            Opponent().DiscardACardFromDeck();
            Hit(&target);
        }
    }

    int cardsToMill = 0;
};

/// While you have enough creatures, deals damage to every character.
class SkillRequiredSummonsDamageAllCreaturesAndHeros : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("baseDamage", baseDamage, kAmountRange);
        fields("damageType", damageType);
        fields("requiredSummons", requiredSummons);
    }

    bool CanTargetCard(const Card& card) const override {
        return Is<Character>(&card) && Count(OwnPlayer().cardsInPlay) >= requiredSummons;
    }

    Character* AIFindTarget() const override { return IfTargetable(EnemyHero()); }

    Targets CalculateTargets(Character*) override {
        Targets targets = AsTargets(BothBoards(OwnPlayer()));
        targets.push_back(&OwnHero());
        targets.push_back(&EnemyHero());
        return targets;
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target, baseDamage, damageType);
    }

    int baseDamage = 0;
    DamageType damageType{};
    int requiredSummons = 0;
};

/// Equips a weapon that you do not hold yet, and puts a card to go with it into your hand.
class SkillReflectingShield : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("weaponTemplate", weaponTemplate);
        ReadHandCard(fields, "cardTemplate", cardTemplate);
    }

    bool CanTargetCard(const Card& card) const override {
        return IsOwnHero(&card) && !IsCopyOf(OwnWeapon(), weaponTemplate);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        OwnPlayer().EquipWeapon(CreateToken(OwnPlayer(), *weaponTemplate));
        CreateInHand(OwnPlayer(), *cardTemplate);
    }

    Weapon* weaponTemplate = nullptr;
    Card* cardTemplate = nullptr;
};

}  // namespace

void AddActiveSkillClasses(RuleClasses& classes) {
    AddSkill<Skill8thGateOfQi>(classes, "Skill8thGateOfQi");
    AddSkill<SkillAcidSpit>(classes, "SkillAcidSpit").DamageTypes(DamageType::Acid);
    AddSkill<SkillAddArmor>(classes, "SkillAddArmor");
    AddSkill<SkillApplyCardEffectsToHeroOnly>(classes, "SkillApplyCardEffectsToHeroOnly");
    AddSkill<SkillEarthquake1>(classes, "SkillEarthquake1");
    AddSkill<SkillFieryOutburst1>(classes, "SkillFieryOutburst1");
    AddSkill<SkillGainManaMinSummons>(classes, "SkillGainManaMinSummons");
    AddSkill<SkillMillCardsFromEnemyDeckAndDamage>(classes, "SkillMillCardsFromEnemyDeckAndDamage");
    AddSkill<SkillRequiredSummonsDamageAllCreaturesAndHeros>(
        classes, "SkillRequiredSummonsDamageAllCreaturesAndHeros");
    AddSkill<SkillReflectingShield>(classes, "SkillReflectingShield");
}

}  // namespace tarnwick
