#include "library/equipping.h"

#include "library/vocabulary.h"

namespace tarnwick {
namespace {

/// Equips you, or your opponent, with a new weapon card.
class EquipWeapon : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("toOpponent", toOpponent);
        fields.Required("weaponTemplate", weaponTemplate);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Player& side = toOpponent ? Opponent() : OwnPlayer();
        side.EquipWeapon(side.CreateCardFromTemplate(*weaponTemplate));
    }

    bool toOpponent = false;
    Weapon* weaponTemplate = nullptr;
};

/// Conjures a token weapon for your hero, unless it wields that weapon already.
class ConjureWeapon : public Ability {
protected:
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("weaponTemplate", weaponTemplate);
    }

    bool CanTargetCard(const Card& card) const override {
        return IsOwnHero(&card) && !IsCopyOf(OwnWeapon(), weaponTemplate);
    }

    Weapon* weaponTemplate = nullptr;
};

/// Conjures a weapon, perhaps only into empty hands.
class CreateAndEquipWeapon : public ConjureWeapon {
    void Describe(Fields& fields) override {
        ConjureWeapon::Describe(fields);
        fields("mustHaveNoWeapon", mustHaveNoWeapon);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        OwnPlayer().EquipWeapon(CreateToken(OwnPlayer(), *weaponTemplate));
    }

    bool CanTargetCard(const Card& card) const override {
        return !(mustHaveNoWeapon && OwnWeapon()) && ConjureWeapon::CanTargetCard(card);
    }

    bool mustHaveNoWeapon = false;
};

/// Conjures a weapon of another damage type. An Arcane one has 1 more attack.
class CreateAndEquipWeaponChangeDamageType : public ConjureWeapon {
    void Describe(Fields& fields) override {
        ConjureWeapon::Describe(fields);
        fields("damageType", damageType);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Weapon& weapon = CreateToken(OwnPlayer(), *weaponTemplate);
        weapon.damageType = damageType;
        if (damageType == DamageType::Arcane) ++weapon.initialAttack;
        OwnPlayer().EquipWeapon(weapon);
    }

    DamageType damageType{};
};

/// This weapon leaves your deck and is equipped as the battle begins.
class WeaponBeginsGameEquipped : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (CanEnterPlay(ThisCard())) OwnPlayer().CastCard(ThisCard(), nullptr, /*pay=*/false);
    }
};

}  // namespace

void AddEquippingClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<EquipWeapon>("EquipWeapon");
    abilities.Add<CreateAndEquipWeapon>("CreateAndEquipWeapon");
    abilities.Add<CreateAndEquipWeaponChangeDamageType>("CreateAndEquipWeaponChangeDamageType");
    abilities.Add<WeaponBeginsGameEquipped>("WeaponBeginsGameEquipped")
        .FiredBy(TriggerType::GameStartedEvent)
        .On(CardType::Weapon);
}

}  // namespace tarnwick
