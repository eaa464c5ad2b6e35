#include "library/healing.h"

namespace tarnwick {

void Heal::Describe(Fields& fields) {
    Ability::Describe(fields);
    fields("healAmount", healAmount, kAmountRange);
}

void Heal::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& target) {
    RestoreLife(&target, healAmount);
}

Character* Heal::AIFindTarget() const {
    return IsHurt(&OwnHero()) ? &OwnHero() : nullptr;
}

namespace {

/// Heals your creatures and then your hero. The opponent casts it for a hurt creature only.
class HealHeroAndSummons : public Heal {
    Targets CalculateTargets(Character*) override { return BoardAndHero(OwnPlayer()); }

    Character* AIFindTarget() const override {
        return std::ranges::any_of(OwnBoard(), IsHurt) ? &OwnHero() : nullptr;
    }
};

/// Heals your hero and then your creatures.
class DivineLife : public Heal {
    Targets CalculateTargets(Character*) override { return HeroAndBoard(OwnPlayer()); }
};

/// Heals its own card at the end of your turn.
class HealSelf : public Heal {
    void OnTurnEnded(const TurnEndedEvent& turn) override {
        if (IsOwn(turn.player) && IsInPlay()) Queue();
    }

    Targets CalculateTargets(Character*) override {
        return {IsInPlay() ? &ThisCard() : &OwnHero()};
    }
};

/// Whenever this card deals damage, your hero is healed by your weapon's attack.
class HealOnDamageToDefender : public Ability {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount >= 1 && IsThisCard(hit.attackerCard)) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (const Weapon* weapon = OwnWeapon()) RestoreLife(&OwnHero(), weapon->GetCurrentAttack());
    }
};

/// Whenever your hero wounds with this weapon in your turn, it is healed.
class HealAmountOnWeaponDamageToDefender : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("amountToHeal", amountToHeal, kAmountRange);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsEquipped() || hit.amount < 1 || !IsOwnHero(hit.attackerCard)) return;
        if (hit.damageType == OwnWeapon()->damageType && IsOwnTurn()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (OwnWeapon()) RestoreLife(&OwnHero(), amountToHeal);
    }

    int amountToHeal = 0;
};

/// This card is healed by the damage that it deals, and perhaps your hero too.
class HealOnDamageToDefenderAndHero : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("heroAlsoHeals", heroAlsoHeals);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (hit.amount < 1 || !IsThisCard(hit.attackerCard)) return;
        damageAmount = hit.amount;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        RestoreLife(&ThisCard(), damageAmount);
        if (heroAlsoHeals) RestoreLife(&OwnHero(), damageAmount);
    }

    bool heroAlsoHeals = false;
    int damageAmount = 0;
};

/// While this weapon is equipped, whatever else heals your hero heals it once more.
class DoubleHealWhenEquipped : public Ability {
    void OnCharacterHealed(const CharacterHealedEvent& heal) override {
        if (!IsEquipped() || !IsOwnHero(heal.targetCard) || IsThisCard(heal.sourceCard)) return;
        amountToHeal = heal.amount;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        RestoreLife(&OwnHero(), amountToHeal);
    }

    int amountToHeal = 0;
};

/// Heals by the bonus amount instead when the target's life is below a threshold.
class Rescue : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("lifeThreshold", lifeThreshold);
        fields("healAmount", healAmount, kAmountRange);
        fields("bonusHealAmount", bonusHealAmount);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        const Character* patient = AsCharacterInPlay(&target);
        if (!patient) return;
        RestoreLife(&target,
                    patient->GetCurrentLife() < lifeThreshold ? bonusHealAmount : healAmount);
    }

    Character* AIFindTarget() const override {
        return OwnHero().GetCurrentLife() <= lifeThreshold ? &OwnHero() : nullptr;
    }

    int lifeThreshold = 0;
    int healAmount = 0;
    int bonusHealAmount = 0;
};

}  // namespace

void AddHealingClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<Heal>("Heal");
    abilities.Add<HealHeroAndSummons>("HealHeroAndSummons");
    abilities.Add<DivineLife>("DivineLife");
    abilities.Add<HealSelf>("HealSelf")
        .FiredBy(TriggerType::TurnEndedEvent)
        .On(CardType::Character);
    abilities.Add<HealOnDamageToDefender>("HealOnDamageToDefender")
        .FiredBy(TriggerType::CharacterDamagedEvent);
    abilities.Add<HealAmountOnWeaponDamageToDefender>("HealAmountOnWeaponDamageToDefender")
        .FiredBy(TriggerType::CharacterDamagedEvent)
        .On(CardType::Weapon);
    abilities.Add<HealOnDamageToDefenderAndHero>("HealOnDamageToDefenderAndHero")
        .FiredBy(TriggerType::CharacterDamagedEvent);
    abilities.Add<DoubleHealWhenEquipped>("DoubleHealWhenEquipped")
        .FiredBy(TriggerType::CharacterHealedEvent)
        .On(CardType::Weapon);
    abilities.Add<Rescue>("Rescue");
}

}  // namespace tarnwick
