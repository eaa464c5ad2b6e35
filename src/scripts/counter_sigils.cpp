#include "scripts/counter_sigils.h"

#include "library/damage.h"
#include "scripts/sigil_script.h"

namespace tarnwick {
namespace {

bool IsCounterBy(const Hero& hero, const CharacterDamagedEvent& hit) {
    return hit.isCounterAttack && hit.attackerCard == &hero;
}

/// Your hero's counter-attacks also give it that much armour, for one of the sigil's turns each.
class SigilArmorCounter1 : public SigilScript<> {
    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsCounterBy(OwnHero(), hit) || !IsInscribed()) return;
        armourToAdd = hit.amount;
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (armourToAdd <= 0) return;
        GainArmor(armourToAdd);
        SpendTurn();
    }

    int armourToAdd = 0;
};

/// Whenever your hero deals damage in the opponent's turn, your weapon gains attack.
class SigilKeenCounter1 : public SigilScript<> {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("modifiedAmount", modifiedAmount);
    }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (IsOwnHero(hit.attackerCard) && !IsOwnTurn() && IsInscribed()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        AddWeaponAttack(OwnWeapon(), modifiedAmount);
        SpendTurn();
    }

    int modifiedAmount = 0;
};

/// After a hero's counter-attack, takes away the weapon that you held then, if you still hold it.
class WeaponTakingCounter : public SigilScript<> {
    virtual const Hero& CounteringHero() const = 0;
    virtual void Take(Weapon& weapon) = 0;

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsCounterBy(CounteringHero(), hit) || !IsInscribed()) return;
        oldWeapon = OwnWeapon();
        Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (!oldWeapon || !oldWeapon->IsEquipped()) return;
        Take(*oldWeapon);
        SpendTurn();
    }

    Handle<Weapon> oldWeapon;
};

/// After your hero's counter-attack, your weapon goes back to your hand or into your deck.
class SigilRecyclingCounter1 : public WeaponTakingCounter {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("putInHand", putInHand);
    }

    const Hero& CounteringHero() const override { return OwnHero(); }

    void Take(Weapon& weapon) override {
        if (putInHand) return OwnPlayer().ReturnCardToHand(weapon);
        ShuffleIntoDeck(OwnPlayer(), weapon, Chance());
    }

    bool putInHand = false;
};

/// After the enemy hero's counter-attack, your own weapon is traded for a new copy in your hand.
class SigilThievingCounter1 : public WeaponTakingCounter {
    const Hero& CounteringHero() const override { return EnemyHero(); }

    void Take(Weapon& weapon) override {
        Card& copy = OwnPlayer().CreateCardFromTemplate(*weapon.originalTemplate);
        OwnPlayer().RemoveCardFromGame(weapon);
        OwnPlayer().ReturnCardToHand(copy);
    }
};

/// Your hero's first counter-attack of a turn, or each one, also hits every enemy creature.
class SigilSweepingCounter1 : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("isUnlimited", isUnlimited);
    }

    void OtherStartItems() override { Listen<&SigilSweepingCounter1::OnBeforeTurnStarted>(); }
    void OnBeforeTurnStarted(const BeforeTurnStartedEvent&) { triggersRemaining = 1; }

    void OnCharacterDamaged(const CharacterDamagedEvent& hit) override {
        if (!IsCounterBy(OwnHero(), hit) || !IsInscribed()) return;
        if (triggersRemaining <= 0 && !isUnlimited) return;
        --triggersRemaining;
        damageType = hit.damageType;
        damageAmount = hit.amount;
        Queue();
    }

    Targets CalculateTargets(Character*) override { return AsTargets(EnemyBoard()); }

    bool isUnlimited = false;
    int triggersRemaining = 0;
};

}  // namespace

void AddCounterSigilClasses(RuleClasses& classes) {
    constexpr auto kHit = TriggerType::CharacterDamagedEvent;
    AddSigilScript<SigilArmorCounter1>(classes, "SigilArmorCounter1").FiredBy(kHit);
    AddSigilScript<SigilKeenCounter1>(classes, "SigilKeenCounter1").FiredBy(kHit);
    AddSigilScript<SigilRecyclingCounter1>(classes, "SigilRecyclingCounter1").FiredBy(kHit);
    AddSigilScript<SigilThievingCounter1>(classes, "SigilThievingCounter1").FiredBy(kHit);
    AddSigilScript<SigilSweepingCounter1>(classes, "SigilSweepingCounter1").FiredBy(kHit);
}

}  // namespace tarnwick
