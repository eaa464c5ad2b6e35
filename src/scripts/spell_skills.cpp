#include "scripts/spell_skills.h"

#include "library/applying_effects.h"
#include "library/damage.h"
#include "scripts/skill_script.h"

namespace tarnwick {
namespace {

/// By chance, follows up on a character that one of your spells wounds with Electric damage.
template <class Base, int DefaultChance>
class LightningSkill : public Base {
protected:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields("percentageChance", percentageChance);
    }

    /// Told of each hit that the skill is about to follow up.
    virtual void NoteHit(int /*amount*/) {}

private:
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.damageType != DamageType::Electric || hit.amount < 1) return;
        if (!Is<Spell>(hit.attackerCard) || !this->IsOwn(hit.attackerCard)) return;
        if (!RollPercent(this->Chance(), percentageChance) || !hit.defenderCard->IsInPlay()) return;
        newTarget = hit.defenderCard;
        NoteHit(hit.amount);
        this->Queue();
    }

    Targets CalculateTargets(Character*) override { return {AsCharacterInPlay(newTarget.Get())}; }

    int percentageChance = DefaultChance;
    Handle<Character> newTarget;
};

/// Your lightning may strike again, for a share of its damage.
class SkillTwinLightning : public LightningSkill<Damage, 20> {
    void Describe(Fields& fields) override {
        LightningSkill::Describe(fields);
        fields("modifiedDamagePercentage", modifiedDamagePercentage);
    }

    void NoteHit(int amount) override { damageAmount = modifiedDamagePercentage * amount / 100; }

    int modifiedDamagePercentage = 20;
};

/// Your lightning may strike again, for a fixed amount.
class SkillLightningRipple : public LightningSkill<Damage, 33> {};

/// Your lightning may leave a status effect behind.
class SkillLightningSpecialization : public LightningSkill<ApplyCardEffect, 100> {};

/// Each spell that you cast hurts the enemy hero, the more the higher your Mage level.
class SkillArcaneMastery : public Damage {
    void OtherStartItems() override { Listen<&SkillArcaneMastery::OnCardCast>(); }

    void OnCardCast(const CastableCastEvent& cast) {
        if (Is<Spell>(cast.card) && IsOwn(cast.card)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Hit(&EnemyHero(), damageAmount * OwnHero().GetLevelForClass(HeroClass::Mage) / 2);
    }
};

/// Each spell and artifact, whoever casts it, hurts the enemy hero.
class SkillArcaneWhiplash : public Damage {
    void OtherStartItems() override { Listen<&SkillArcaneWhiplash::OnCardCast>(); }

    void OnCardCast(const CastableCastEvent& cast) {
        if (Is<Spell>(cast.card) || Is<Artifact>(cast.card)) Queue();
    }

    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }
};

/// The first three spells of your turn give armour, a status effect and cards, in that order.
class Skill3GatesofQi : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("armorToAdd", armorToAdd, kAmountRange);
        fields.Required("effectToApply", effectToApply);
        fields("cardsToDraw", cardsToDraw, kAmountRange);
    }

    void OtherStartItems() override { Listen<&Skill3GatesofQi::OnCastableCast>(); }

    void OnCastableCast(const CastableCastEvent& cast) {
        if (Is<Spell>(cast.card) && IsOwn(cast.card) && IsOwnTurn()) Queue();
    }

    void OnTurnEnded(const TurnEndedEvent&) override { spellsCastThisTurn = 0; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        switch (++spellsCastThisTurn) {
            case 1: GainArmor(armorToAdd); break;
            case 2: OwnHero().ApplyCardEffect(*effectToApply, this); break;
            case 3: DrawCardsFor(OwnPlayer(), cardsToDraw); break;
            default: break;
        }
    }

    int armorToAdd = 1;
    CardEffect* effectToApply = nullptr;
    int cardsToDraw = 2;
    int spellsCastThisTurn = 0;
};

/// Gives armour the first time that the latest spell from either delay zone deals damage. A cast
/// is announced after the spell has resolved, so only its lingering damage counts.
class SkillDelaySpecialization : public ArmorScript {
    void OtherStartItems() override { Listen<&SkillDelaySpecialization::OnCastableCast>(); }

    void OnCastableCast(const CastableCastEvent& cast) {
        if (cast.castFromDelayedZone && Is<Spell>(cast.card)) damageSpell = cast.card;
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!damageSpell || damageSpell != hit.attackerCard) return;
        damageSpell = nullptr;
        Queue();
    }

    Handle<Card> damageSpell;
};

/// Parking a card gives your weapon another use.
class SkillDelayDurability : public Ability {
    void OtherStartItems() override { Listen<&SkillDelayDurability::OnPutInDelayedZone>(); }

    void OnPutInDelayedZone(const CardPutIntoDelayZoneEvent& parking) {
        if (IsOwn(parking.card) && OwnWeapon()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        AddDurability(OwnWeapon(), 1);
    }
};

/// A weapon that you equip from the delay zone gains attack.
class SkillDelayedWeapon : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("amountOfDamageToAdd", amountOfDamageToAdd);
    }

    void OnWeaponEquipped(const WeaponEquippedEvent& equip) override {
        if (equip.castFromDelayedZone && IsOwn(equip.card)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        AddWeaponAttack(OwnWeapon(), amountOfDamageToAdd);
    }

    int amountOfDamageToAdd = 1;
};

/// A creature that you summon from the delay zone gives your hero armour.
class SkillDelayedArmor : public ArmorScript {
    void OnCreatureSummoned(const CreatureSummonedEvent& summon) override {
        if (summon.castFromDelayedZone && IsOwn(summon.playerWhoSummoned)) Queue();
    }
};

/// A creature that you summon from the delay zone gains attack and life.
class SkillDelayedSummoning : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("attackToAdd", attackToAdd, kChangeRange);
        fields("lifeToAdd", lifeToAdd, kChangeRange);
    }

    void OnCreatureSummoned(const CreatureSummonedEvent& summon) override {
        if (!summon.castFromDelayedZone || !IsOwn(summon.playerWhoSummoned)) return;
        creatureToBonus = summon.creature;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Strengthen(creatureToBonus.Get(), attackToAdd, lifeToAdd);
    }

    int attackToAdd = 0;
    int lifeToAdd = 0;
    Handle<Creature> creatureToBonus;
};

}  // namespace

void AddSpellSkillClasses(RuleClasses& classes) {
    constexpr auto kHit = TriggerType::CharacterDamagedEvent;
    constexpr auto kSummon = TriggerType::CreatureSummonedEvent;
    AddSkill<SkillTwinLightning>(classes, "SkillTwinLightning").FiredBy(kHit);
    AddSkill<SkillLightningRipple>(classes, "SkillLightningRipple").FiredBy(kHit);
    AddSkill<SkillLightningSpecialization>(classes, "SkillLightningSpecialization").FiredBy(kHit);
    AddSkill<SkillArcaneMastery>(classes, "SkillArcaneMastery").SelfDriven();
    AddSkill<SkillArcaneWhiplash>(classes, "SkillArcaneWhiplash").SelfDriven();
    AddSkill<Skill3GatesofQi>(classes, "Skill3GatesofQi").FiredBy(TriggerType::TurnEndedEvent);
    AddSkill<SkillDelaySpecialization>(classes, "SkillDelaySpecialization").FiredBy(kHit);
    AddSkill<SkillDelayDurability>(classes, "SkillDelayDurability").SelfDriven();
    AddSkill<SkillDelayedWeapon>(classes, "SkillDelayedWeapon")
        .FiredBy(TriggerType::WeaponEquippedEvent);
    AddSkill<SkillDelayedArmor>(classes, "SkillDelayedArmor").FiredBy(kSummon);
    AddSkill<SkillDelayedSummoning>(classes, "SkillDelayedSummoning").FiredBy(kSummon);
}

}  // namespace tarnwick
