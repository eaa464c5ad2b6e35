#include "scripts/weapon_skills.h"

#include "library/applying_effects.h"
#include "library/damage.h"
#include "scripts/skill_script.h"

namespace tarnwick {
namespace {

/// A skill for one type of weapon.
class WeaponTypeSkill : public Ability {
protected:
    bool Wields(WeaponType weaponType) const {
        return OwnWeapon() && OwnWeapon()->weaponType == weaponType;
    }

    bool OneInFive() const { return RollPercent(Chance(), 20); }
};

/// In your turn, an axe blow that leaves a creature nearly dead is followed by a second.
class SkillAxeSpecialization1 : public WeaponTypeSkill {
    static constexpr int kFinishingDamage = 2;

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || !IsOwnHero(hit.attackerCard)) return;
        if (!Is<Creature>(hit.defenderCard) || !IsOwnTurn() || !Wields(WeaponType::Axe)) return;
        targetSummon = hit.defenderCard;
        if (IsNearlyDead()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (!OwnWeapon() || !IsNearlyDead()) return;
        Hit(targetSummon.Get(), kFinishingDamage, OwnWeapon()->damageType);
    }

    bool IsNearlyDead() const {
        const Character* creature = AsCharacterInPlay(targetSummon.Get());
        return creature && creature->GetCurrentLife() <= kFinishingDamage;
    }

    Handle<Character> targetSummon;
};

/// In your turn, one club blow in five draws a card.
class SkillClubSpecialization1 : public WeaponTypeSkill {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsOwnHero(hit.attackerCard) || !IsOwnTurn()) return;
        if (Wields(WeaponType::Club) && OneInFive()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        OwnPlayer().DrawACard();
    }
};

/// In your turn, one hammer blow in five puts a status effect on the creature that it hits.
class SkillHammerSpecialization1 : public WeaponTypeSkill {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("affectToApply", affectToApply);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsOwnHero(hit.attackerCard) || !Is<Creature>(hit.defenderCard)) return;
        if (!IsOwnTurn() || !Wields(WeaponType::Hammer) || !OneInFive()) return;
        targetSummon = hit.defenderCard;
        Queue();
    }

    Targets CalculateTargets(Character*) override {
        return {AsCharacterInPlay(targetSummon.Get())};
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        target.ApplyCardEffect(*affectToApply, this);
    }

    CardEffect* affectToApply = nullptr;
    Handle<Character> targetSummon;
};

/// One wounding sword blow in five, counter-attacks too, gives the sword a use back.
class SkillSwordSpecialization1 : public WeaponTypeSkill {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || !IsOwnHero(hit.attackerCard)) return;
        if (Wields(WeaponType::Sword) && OneInFive()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (Wields(WeaponType::Sword)) AddDurability(OwnWeapon(), 1);
    }
};

/// In your turn, a melee blow on a creature deals half as much to the creatures beside it.
class SkillSweepingStrikes : public Ability {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 2 || !IsOwnHero(hit.attackerCard)) return;
        if (!OwnWeapon() || OwnWeapon()->isRanged || !IsOwnTurn()) return;
        if (!Is<Creature>(hit.defenderCard)) return;
        defender = As<Creature>(hit.defenderCard);
        damageAmount = hit.amount;
        const std::vector<Creature*> neighbours = NeighboursOf(*defender);
        _neighboursWhenHit.assign(neighbours.begin(), neighbours.end());
        Queue();
    }

    // A creature that the blow killed has no place any more: the sweep goes by the one it held.
    Targets CalculateTargets(Character*) override {
        if (AsCharacterInPlay(defender.Get())) return AsTargets(NeighboursOf(*defender));
        Targets targets;
        for (const Handle<Creature>& neighbour : _neighboursWhenHit) {
            targets.push_back(neighbour.Get());
        }
        return targets;
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (OwnWeapon()) Hit(&target, damageAmount / 2, OwnWeapon()->damageType);
    }

    Handle<Creature> defender;
    int damageAmount = 0;
    std::vector<Handle<Creature>> _neighboursWhenHit;
};

/// Each attack and counter-attack of your hero is followed by a hit of this skill's own.
class SkillDamageOnAttackOrCounter : public Damage {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsOwnHero(hit.attackerCard) || !hit.defenderCard->IsInPlay()) return;
        newTarget = hit.defenderCard;
        Queue();
    }

    Targets CalculateTargets(Character*) override { return {newTarget.Get()}; }

    Handle<Character> newTarget;
};

/// When your hero attacks the enemy hero, every enemy creature takes damage.
class SkillDivineWrath1 : public Damage {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.isCounterAttack || !IsOwnHero(hit.attackerCard)) return;
        if (hit.defenderCard == &EnemyHero()) Queue();
    }

    Targets CalculateTargets(Character*) override { return AsTargets(EnemyBoard()); }
};

/// Whatever your hero wounds gets a status effect.
class SkillApplyCardEffectOnHeroDamageToDefender : public ApplyCardEffect {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || !IsOwnHero(hit.attackerCard)) return;
        targetCard = hit.defenderCard;
        Queue();
    }

    Targets CalculateTargets(Character*) override { return {targetCard.Get()}; }

    Handle<Character> targetCard;
};

/// In your turn, your hero is healed by the damage that it deals, unless its weapon breaks.
class SkillHealOnHeroDamageToDefender : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("lifeLimit", lifeLimit);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || !IsOwnHero(hit.attackerCard) || !IsOwnTurn()) return;
        if (lifeLimit > 0 && OwnHero().GetCurrentLife() > lifeLimit) return;
        lifeToHeal = hit.amount;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (OwnWeapon()) RestoreLife(&OwnHero(), lifeToHeal);
    }

    /// When above 0, the skill works only while the hero has at most this much life.
    int lifeLimit = -1;
    int lifeToHeal = 0;
};

/// Your hero's blows may give each of your holy symbols another turn.
class SkillAddUseToHolySymbolOnAttack : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("holySymbolTemplate", holySymbolTemplate);
        fields("includeCounterAttacks", includeCounterAttacks);
        fields("percentageChance", percentageChance);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!RollPercent(Chance(), percentageChance) || !IsOwnHero(hit.attackerCard)) return;
        if (includeCounterAttacks || !hit.isCounterAttack) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (Sigil* sigil : InscribedCopies(OwnPlayer(), holySymbolTemplate)) {
            AddTurns(*sigil, 1);
        }
    }

    Sigil* holySymbolTemplate = nullptr;
    bool includeCounterAttacks = false;
    int percentageChance = 0;
};

/// The weapons that you equip last longer.
class SkillWeaponSpecialization : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("durabilityAmount", durabilityAmount, kChangeRange);
    }

    void OnWeaponEquipped(const WeaponEquippedEvent& equip) override {
        if (IsOwn(equip.card) && Favours(*equip.card)) Queue();
    }

    virtual bool Favours(const Weapon&) const { return true; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        AddDurability(target.controllingPlayer->currentWeapon.Get(), durabilityAmount);
    }

    int durabilityAmount = 0;
};

/// The Ninja weapons that you equip last longer.
class SkillKenjutsu : public SkillWeaponSpecialization {
    bool Favours(const Weapon& weapon) const override { return weapon.hasTag(CardTag::Ninja); }
};

/// The weapons that you equip gain attack and durability.
class SkillWeaponEquippedBonus : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("attackToAdd", attackToAdd, kChangeRange);
        fields("usesToAdd", usesToAdd);
    }

    void OnWeaponEquipped(const WeaponEquippedEvent& equip) override {
        if (IsOwn(equip.card) && Favours(*equip.card)) Queue();
    }

    virtual bool Favours(const Weapon&) const { return true; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (attackToAdd > 0) AddWeaponAttack(OwnWeapon(), attackToAdd);
        if (usesToAdd > 0) AddDurability(OwnWeapon(), usesToAdd);
    }

    int attackToAdd = 0;
    int usesToAdd = 0;
};

/// The ranged weapons that you equip gain attack and durability.
class SkillRangedSpecialization : public SkillWeaponEquippedBonus {
    bool Favours(const Weapon& weapon) const override { return weapon.isRanged; }
};

/// Either hero takes damage when it equips a weapon.
class SkillDamageOnEquipWeapon : public Damage {
    void OnWeaponEquipped(const WeaponEquippedEvent& equip) override {
        targetHero = &equip.card->controllingPlayer->GetHero();
        Queue();
    }

    Targets CalculateTargets(Character*) override { return {targetHero.Get()}; }

    Handle<Hero> targetHero;
};

/// When your weapon wears out, one of your creatures gains attack.
class SkillWeaponExpiresRandomSummonBonus : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("attackToAdd", attackToAdd, kChangeRange);
    }

    void OtherStartItems() override {
        Listen<&SkillWeaponExpiresRandomSummonBonus::OnWeaponExpired>();
    }

    void OnWeaponExpired(const WeaponExpiredEvent& expiry) {
        if (IsOwn(expiry.card)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (Creature* heir = Chance().Pick(OwnPlayer().cardsInPlay)) heir->AddAttack(attackToAdd);
    }

    int attackToAdd = 0;
};

/// Your hero attacks more often in a turn that it starts with a certain weapon.
class SkillMartialArtsBonusAttackWithQiFistsEquipped : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("weaponTemplate", weaponTemplate);
        fields("bonusAttacks", bonusAttacks);
    }

    bool HoldsTheWeapon() const { return IsCopyOf(OwnWeapon(), weaponTemplate); }

    bool CanTargetCard(const Card& card) const override {
        return IsOwnHero(&card) && HoldsTheWeapon();
    }

    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (IsOwn(turn.currentPlayer) && HoldsTheWeapon()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        GrantAttacks(&OwnHero(), bonusAttacks);
    }

    Weapon* weaponTemplate = nullptr;
    int bonusAttacks = 1;
};

}  // namespace

void AddWeaponSkillClasses(RuleClasses& classes) {
    constexpr auto kHit = TriggerType::CharacterDamagedEvent;
    constexpr auto kEquip = TriggerType::WeaponEquippedEvent;
    AddSkill<SkillAxeSpecialization1>(classes, "SkillAxeSpecialization1").FiredBy(kHit);
    AddSkill<SkillClubSpecialization1>(classes, "SkillClubSpecialization1").FiredBy(kHit);
    AddSkill<SkillHammerSpecialization1>(classes, "SkillHammerSpecialization1").FiredBy(kHit);
    AddSkill<SkillSwordSpecialization1>(classes, "SkillSwordSpecialization1").FiredBy(kHit);
    AddSkill<SkillSweepingStrikes>(classes, "SkillSweepingStrikes").FiredBy(kHit);
    AddSkill<SkillDamageOnAttackOrCounter>(classes, "SkillDamageOnAttackOrCounter").FiredBy(kHit);
    AddSkill<SkillDivineWrath1>(classes, "SkillDivineWrath1").FiredBy(kHit);
    AddSkill<SkillApplyCardEffectOnHeroDamageToDefender>(
        classes, "SkillApplyCardEffectOnHeroDamageToDefender")
        .FiredBy(kHit);
    AddSkill<SkillHealOnHeroDamageToDefender>(classes, "SkillHealOnHeroDamageToDefender")
        .FiredBy(kHit);
    AddSkill<SkillAddUseToHolySymbolOnAttack>(classes, "SkillAddUseToHolySymbolOnAttack")
        .FiredBy(kHit);
    AddSkill<SkillWeaponSpecialization>(classes, "SkillWeaponSpecialization").FiredBy(kEquip);
    AddSkill<SkillKenjutsu>(classes, "SkillKenjutsu").FiredBy(kEquip);
    AddSkill<SkillWeaponEquippedBonus>(classes, "SkillWeaponEquippedBonus").FiredBy(kEquip);
    AddSkill<SkillRangedSpecialization>(classes, "SkillRangedSpecialization").FiredBy(kEquip);
    AddSkill<SkillDamageOnEquipWeapon>(classes, "SkillDamageOnEquipWeapon").FiredBy(kEquip);
    AddSkill<SkillWeaponExpiresRandomSummonBonus>(classes, "SkillWeaponExpiresRandomSummonBonus")
        .SelfDriven();
    AddSkill<SkillMartialArtsBonusAttackWithQiFistsEquipped>(
        classes, "SkillMartialArtsBonusAttackWithQiFistsEquipped")
        .FiredBy(TriggerType::TurnStartedEvent, TriggerType::None);
}

}  // namespace tarnwick
