#include "scripts/creature_arrivals.h"

#include "library/applying_effects.h"
#include "scripts/creature_script.h"

// These scripts leave it to their card's trigger type when they act: as a rule, on its arrival.

namespace tarnwick {
namespace {

/// Your hero gains armour.
class LastDefender1 : public ArmorScript {};

/// Your hero loses armour.
class LastDefender2 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("armorToRemove", armorToRemove);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        OwnHero().RemoveArmor(&ThisCard(), armorToRemove);
    }

    int armorToRemove = 0;
};

/// If you hold a shield, your hero gains its durability as armour.
class BarrierWarden1 : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (const Weapon* shield = ShieldOf(OwnPlayer())) GainArmor(UsesLeft(*shield));
    }
};

/// Deals Fire damage to every enemy creature.
class Master1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("fireDamage", fireDamage);
    }

    Targets CalculateTargets(Character*) override { return AsTargets(EnemyBoard()); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hit(&target, fireDamage, DamageType::Fire);
    }

    int fireDamage = 0;
};

/// Puts a status effect on the enemy hero.
class Master2 : public ApplyCardEffect {
    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }
};

/// Destroys the enemy's weapon.
class MasterSwordsman1 : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        DestroyWeaponOf(Opponent());
    }
};

/// Shuffles the oldest weapons of your discard pile back into your deck.
class EliteSwordsman2 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("weaponsToReshuffle", weaponsToReshuffle);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (int i = 0; i < weaponsToReshuffle; ++i) {
            Card* weapon = FirstWhere(OwnPlayer().cardsInDiscardPile, Is<Weapon, Card>);
            if (weapon) ShuffleIntoDeck(OwnPlayer(), *weapon, Chance());
        }
    }

    int weaponsToReshuffle = 0;
};

/// Hands you a random weapon of the Gauntlet's second level.
class SturdyRecruit2 : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const std::vector<Weapon*> weapons = GauntletCards<Weapon>(Menus(), 2);
        if (Card* weapon = Chance().Pick(weapons)) CreateInHand(OwnPlayer(), *weapon);
    }
};

/// Gains the attack and the life of another Ninja of yours, picked at random.
class MohoKage1 : public CreatureScript {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const Creature* model = Chance().Pick(Filtered(OwnBoard(), [this](const Creature* ally) {
            return IsNinjaCreature(ally) && !IsThisCard(ally);
        }));
        if (model) Strengthen(&ThisCreature(), model->GetCurrentAttack(), model->GetCurrentLife());
    }
};

/// Its life becomes your hero's, whether that is more or less.
class DuplicateImage1 : public CreatureScript {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const int life = OwnHero().GetCurrentLife();
        if (life < 1 || !IsInPlay()) return;
        ThisCreature().SetMaxLife(life);
        RestoreLife(&ThisCard(), life);
    }
};

/// Gets an attack, if it has none left and your hero's life is low.
class StrongBrute1 : public CreatureScript {
    void Describe(Fields& fields) override {
        CreatureScript::Describe(fields);
        fields("percentageLifeThreshold", percentageLifeThreshold);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (!IsInPlay() || ThisCreature().GetAttacksRemainingThisTurn() != 0) return;
        const Hero& hero = WatchedHero();
        if (hero.GetCurrentLife() * 100 <= percentageLifeThreshold * hero.GetMaxLife()) {
            ThisCreature().SetAttacksRemainingThisTurn(1);
        }
    }

    virtual const Hero& WatchedHero() const { return OwnHero(); }

    int percentageLifeThreshold = 0;
};

/// Gets an attack, if it has none left and the enemy hero's life is low.
class ToughBrute1 : public StrongBrute1 {
    const Hero& WatchedHero() const override { return EnemyHero(); }
};

}  // namespace

void AddCreatureArrivalClasses(RuleClasses& classes) {
    constexpr auto kSummon = TriggerType::CreatureSummonedEvent;
    auto& abilities = classes.abilities;
    abilities.Add<LastDefender1>("LastDefender1");
    abilities.Add<LastDefender2>("LastDefender2");
    abilities.Add<BarrierWarden1>("BarrierWarden1");
    abilities.Add<Master1>("Master1").DamageTypes(DamageType::Fire);
    abilities.Add<Master2>("Master2");
    abilities.Add<MasterSwordsman1>("MasterSwordsman1");
    abilities.Add<EliteSwordsman2>("EliteSwordsman2");
    abilities.Add<SturdyRecruit2>("SturdyRecruit2");
    AddCreatureScript<DuplicateImage1>(classes, "DuplicateImage1");
    // On an attack or at every turn, these three would feed themselves for ever.
    AddCreatureScript<MohoKage1>(classes, "MohoKage1").FiredBy(kSummon);
    AddCreatureScript<StrongBrute1>(classes, "StrongBrute1").FiredBy(kSummon);
    AddCreatureScript<ToughBrute1>(classes, "ToughBrute1").FiredBy(kSummon);
}

}  // namespace tarnwick
