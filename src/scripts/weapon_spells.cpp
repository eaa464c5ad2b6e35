#include "scripts/weapon_spells.h"

#include "library/damage.h"
#include "scripts/script_vocabulary.h"

namespace tarnwick {
namespace {

/// A spell that needs your weapon, and takes its damage from it.
class WeaponStrike : public Damage {
protected:
    bool CanTargetCard(const Card& card) const override {
        return OwnWeapon() && Is<Character>(&card);
    }

    /// The values stay on the card, and the opponent judges its next cast by them.
    void TakeDamageOf(const Weapon& weapon, int amount) {
        damageAmount = std::max(0, amount);
        damageType = weapon.damageType;
    }
};

/// A strike at the one character that it was aimed at.
class AimedWeaponStrike : public WeaponStrike {
    virtual void Strike(Weapon& weapon, Character& target) = 0;

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Character* victim = AsCharacterInPlay(&target);
        if (victim && OwnWeapon()) Strike(*OwnWeapon(), *victim);
    }
};

/// A strike at the enemy's board, whatever it was aimed at.
class SweepingWeaponStrike : public WeaponStrike {
protected:
    bool CanTargetCard(const Card& card) const override {
        return !Opponent().cardsInPlay.empty() && WeaponStrike::CanTargetCard(card);
    }

    void HitEnemyBoard() {
        for (Creature* creature : EnemyBoard()) Hit(creature);
    }

private:
    virtual void Strike(Weapon& weapon) = 0;

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (Weapon* weapon = OwnWeapon()) Strike(*weapon);
    }
};

/// Deals your weapon's attack, and gives you as much armour.
class InfusedStrike1 : public AimedWeaponStrike {
    void Strike(Weapon& weapon, Character& target) override {
        TakeDamageOf(weapon, weapon.GetCurrentAttack());
        Hit(&target);
        GainArmor(damageAmount);
    }
};

/// Deals your weapon's attack, and draws a card for every two points of it.
class MemoryStrike1 : public AimedWeaponStrike {
    void Strike(Weapon& weapon, Character& target) override {
        TakeDamageOf(weapon, weapon.GetCurrentAttack());
        Hit(&target);
        DrawCardsFor(OwnPlayer(), damageAmount / 2);
    }
};

/// Breaks your weapon to deal its attack and 1 more. After a kill the card may come back.
class WeaponBlast1 : public AimedWeaponStrike {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("targetDestroyedToDeck", targetDestroyedToDeck);
        fields("targetDestroyedToHand", targetDestroyedToHand);
    }

    void Strike(Weapon& weapon, Character& target) override {
        TakeDamageOf(weapon, weapon.GetCurrentAttack() + 1);
        Hit(&target);
        if (!target.IsInPlay()) ComeBack();
        OwnPlayer().DiscardCard(weapon);
    }

    void ComeBack() {
        if (targetDestroyedToDeck) {
            ShuffleIntoDeck(OwnPlayer(), ThisCard(), Chance());
        } else if (targetDestroyedToHand) {
            OwnPlayer().ReturnCardToHand(ThisCard());
        }
    }

    bool targetDestroyedToDeck = false;
    bool targetDestroyedToHand = false;
};

/// Improves your weapon and deals its attack. Unarmed, it deals 1.
class HeroicStrike1 : public WeaponStrike {
    bool CanTargetCard(const Card& card) const override { return Is<Character>(&card); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!AsCharacterInPlay(&target)) return;
        if (Weapon* weapon = OwnWeapon()) {
            AddWeaponAttack(weapon, 1);
            AddDurability(weapon, 1);
            TakeDamageOf(*weapon, weapon->GetCurrentAttack());
        } else {
            damageAmount = 1;
            damageType = DamageType::Piercing;
        }
        Hit(&target);
    }
};

/// Breaks your weapon to deal its durability to a random enemy creature.
class EnergyWeapon1 : public SweepingWeaponStrike {
    bool CanTargetCard(const Card& card) const override {
        return IsOwnHero(&card) && SweepingWeaponStrike::CanTargetCard(card);
    }

    void Strike(Weapon& weapon) override {
        Creature* victim = Chance().Pick(Opponent().cardsInPlay);
        if (!victim) return;
        TakeDamageOf(weapon, weapon.GetCurrentDurability());
        Hit(victim);
        OwnPlayer().DiscardCard(weapon);
    }
};

/// Spends a use of your weapon to deal its attack and 1 more to every enemy creature.
class WeaponLash1 : public SweepingWeaponStrike {
    void Strike(Weapon& weapon) override {
        TakeDamageOf(weapon, weapon.GetCurrentAttack() + 1);
        HitEnemyBoard();
        WearWeapon(OwnPlayer());
    }
};

/// Spends all of your weapon's blows on every enemy creature. Each of them costs 1 mana more.
class WeaponWhirlwind1 : public SweepingWeaponStrike {
    void OtherStartItems() override {
        Listen<&WeaponWhirlwind1::OnCardStatusChanged>();
        Listen<&WeaponWhirlwind1::OnAnyWeaponEquipped>();
    }

    void OnCardStatusChanged(const CardStatusChangedEvent& change) {
        if (!IsThisCard(change.card)) UpdateCost();
    }

    // Equipping changes no card's status.
    void OnAnyWeaponEquipped(const WeaponEquippedEvent&) { UpdateCost(); }

    void UpdateCost() {
        const Weapon* weapon = OwnWeapon();
        const int cost = ThisCard().manaCost + (weapon ? UsesLeft(*weapon) : 0);
        // Setting a cost is a change of status, which a second whirlwind would answer for ever.
        if (cost != ThisCard().GetUnmodifiedManaCost()) ThisCard().SetModifiedManaCost(cost);
    }

    void Strike(Weapon& weapon) override {
        TakeDamageOf(weapon, weapon.GetCurrentAttack() * UsesLeft(weapon));
        HitEnemyBoard();
        OwnPlayer().DiscardCard(weapon);
    }
};

/// Spends a use of your shield to deal its durability to an enemy creature.
class ThrowShield1 : public Damage {
    bool CanTargetCard(const Card& card) const override {
        return Is<Creature>(&card) && IsEnemy(&card) && ShieldOf(OwnPlayer());
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        const Weapon* shield = ShieldOf(OwnPlayer());
        if (!shield || !AsCharacterInPlay(&target)) return;
        damageAmount = UsesLeft(*shield);
        if (damageAmount < 1) return;
        Hit(&target);
        WearWeapon(OwnPlayer());
    }
};

/// Deals its damage, and gives your shield another use.
class ChargeShield1 : public Damage {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!AsCharacterInPlay(&target)) return;
        Hit(&target);
        AddDurability(ShieldOf(OwnPlayer()), 1);
    }
};

/// Damages a creature, and makes a random weapon in your hand cheaper.
class WieldWeapon1 : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("manaCostModification", manaCostModification);
    }

    bool CanTargetCard(const Card& card) const override { return Is<Creature>(&card); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!Is<Creature>(&target)) return;
        Hit(&target);
        if (Weapon* weapon = Chance().Pick(AllOf<Weapon>(OwnPlayer().cardsInHand))) {
            ChangeStoredCost(*weapon, -manaCostModification);
        }
    }

    int manaCostModification = 0;
};

/// Deals its damage, and gives your weapon two more uses.
class WindScythe1 : public Damage {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target);
        Weapon* weapon = OwnWeapon();
        if (weapon && UsesLeft(*weapon) > 0) AddDurability(weapon, 2);
    }
};

/// Your hero may attack once more for each use of its weapon; the enemy hero gets an effect.
class WeaponMultistrike1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("cardEffectTemplate", cardEffectTemplate);
    }

    bool CanTargetCard(const Card& card) const override { return IsOwnHero(&card) && OwnWeapon(); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const Weapon* weapon = OwnWeapon();
        if (!weapon) return;
        GrantAttacks(&OwnHero(), UsesLeft(*weapon));
        EnemyHero().ApplyCardEffect(*cardEffectTemplate, this);
    }

    CardEffect* cardEffectTemplate = nullptr;
};

/// Raises your weapon's attack.
class WeaponFusion1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("attackModifier", attackModifier);
    }

    bool CanTargetCard(const Card& card) const override { return IsOwnHero(&card) && OwnWeapon(); }
    Character* AIFindTarget() const override { return &OwnHero(); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Weapon* weapon = target.controllingPlayer->currentWeapon.Get();
        if (!weapon || !Is<Hero>(&target)) return;
        AddWeaponAttack(weapon, attackModifier);
        target.PublishStatusChanged();
    }

    int attackModifier = 4;
};

/// Your hero may attack once more this turn.
class BonusAttack1 : public Ability {
    bool CanTargetCard(const Card& card) const override { return IsOwnHero(&card); }
    Character* AIFindTarget() const override { return OwnWeapon() ? &OwnHero() : nullptr; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        GrantAttacks(&target, 1);
    }
};

}  // namespace

void AddWeaponSpellClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<InfusedStrike1>("InfusedStrike1");
    abilities.Add<MemoryStrike1>("MemoryStrike1");
    abilities.Add<WeaponBlast1>("WeaponBlast1").FiredBy(TriggerType::None).On(CardType::Castable);
    abilities.Add<HeroicStrike1>("HeroicStrike1").DamageTypes(DamageType::Piercing);
    abilities.Add<EnergyWeapon1>("EnergyWeapon1");
    abilities.Add<WeaponLash1>("WeaponLash1");
    abilities.Add<WeaponWhirlwind1>("WeaponWhirlwind1").On(CardType::Castable);
    abilities.Add<ThrowShield1>("ThrowShield1");
    abilities.Add<ChargeShield1>("ChargeShield1");
    abilities.Add<WieldWeapon1>("WieldWeapon1").FiredBy(TriggerType::None);
    abilities.Add<WindScythe1>("WindScythe1");
    abilities.Add<WeaponMultistrike1>("WeaponMultistrike1");
    abilities.Add<WeaponFusion1>("WeaponFusion1");
    abilities.Add<BonusAttack1>("BonusAttack1");
}

}  // namespace tarnwick
