/*
 * Holds ability scripts that trade in armour: some grant it, some strip it, and others turn mana,
 * cards or armour itself into something else. Where a script has settings, Describe reads them;
 * CanTargetCard or CalculateTargets narrows whom it touches, and AbilityFunction does the work.
 * The scripts keep no state between uses beyond those settings, so what matters is the order of
 * steps inside each AbilityFunction. The function at the end ties each class to the name it is
 * registered under.
 */
#include "scripts/armour_spells.h"

#include "scripts/script_vocabulary.h"

namespace tarnwick {
namespace {

/// Gives your hero armour and an effect, whatever it was aimed at.
class MagicShield1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("armorAmount", armorAmount, kAmountRange);
        fields.Required("cardEffect", cardEffect);
    }

    Character* AIFindTarget() const override { return &OwnHero(); }
    // Swaps whatever was aimed at for your own hero, which is why AbilityFunction can treat its
    // card as the hero.
    Targets CalculateTargets(Character*) override { return {&OwnHero()}; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& hero) override {
        GainArmor(armorAmount);
        hero.ApplyCardEffect(*cardEffect, this);
    }

    int armorAmount = 0;
    CardEffect* cardEffect = nullptr;
};

/// Turns all your remaining mana into armour, and gives your hero an effect.
class ManaBarrier1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("effectTemplate", effectTemplate);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // Mana must be read before it is emptied below: 4 left over gives 4 armour and leaves 0.
        // With none left the effect is still applied.
        const int unspent = OwnPlayer().GetResourcesThisTurn();
        if (unspent > 0) GainArmor(unspent);
        OwnHero().ApplyCardEffect(*effectTemplate, this);
        OwnPlayer().SetResourcesThisTurn(0);
    }

    CardEffect* effectTemplate = nullptr;
};

/// Takes armour off a hero.
class RemoveArmor1 : public Ability {
protected:
    // Upper limit for one use. It is protected so that StealArmor1 can set its own default in its
    // constructor, before Describe runs.
    int maxArmourRemoved = 12;

private:
    // Runs after the armour is gone and receives the capped amount, so a subclass can use what was
    // taken.
    virtual void UseRemovedArmor(int /*amount*/) {}

    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("maxArmourRemoved", maxArmourRemoved);
    }

    // Either hero qualifies, yours included, but only while it has armour to lose.
    bool CanTargetCard(const Card& card) const override {
        const Hero* hero = As<Hero>(&card);
        return hero && hero->GetCurrentArmor() > 0;
    }

    Character* AIFindTarget() const override { return IfTargetable(EnemyHero()); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        Hero* hero = As<Hero>(&target);
        if (!hero) return;
        // With a limit of 12, a hero with 7 armour loses 7 and one with 20 loses 12. Working this
        // out before the removal gives the hook the true figure.
        const int amount = std::min(maxArmourRemoved, hero->GetCurrentArmor());
        hero->RemoveArmor(&ThisCard(), amount);
        UseRemovedArmor(amount);
    }
};

/// Takes armour off a hero, and gives it to yours.
class StealArmor1 : public RemoveArmor1 {
public:
    StealArmor1() { maxArmourRemoved = 5; }

private:
    // If the target had only 3 armour, you gain 3, not the full 5.
    void UseRemovedArmor(int amount) override { GainArmor(amount); }
};

/// Gives you armour, then spends all of your armour on a blow at an enemy creature.
class StrikingBracers1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("armorAmount", armorAmount, kAmountRange);
    }

    bool CanTargetCard(const Card& card) const override {
        return Is<Creature>(&card) && IsEnemy(&card);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        GainArmor(armorAmount);
        // The armour just gained counts: 3 already worn plus an armorAmount of 2 strikes for 5.
        // The removal has to come after, or the blow would be worth 0.
        Hit(&target, OwnHero().GetCurrentArmor(), DamageType::Crushing);
        OwnHero().RemoveArmor(&ThisCard(), OwnHero().GetCurrentArmor());
    }

    int armorAmount = 0;
};

/// Discards your hand, for one armour a card.
class ThoughtBracers1 : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // Works on a copy, so the loop stays valid if discarding changes cardsInHand.
        const std::vector<Card*> hand = OwnPlayer().cardsInHand;
        GainArmor(Count(hand));
        for (Card* card : hand) OwnPlayer().DiscardCard(*card);
    }
};

/// Aimed at your hero, gives it armour and an effect.
class TauntCounter1 : public ArmorScript {
    void Describe(Fields& fields) override {
        ArmorScript::Describe(fields);
        fields.Required("heroCardEffect", heroCardEffect);
    }

    bool CanTargetCard(const Card& card) const override { return IsOwnHero(&card); }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        GainArmor(armorToAdd);
        OwnHero().ApplyCardEffect(*heroCardEffect, this);
    }

    CardEffect* heroCardEffect = nullptr;
};

/// Gives your hero armour if it has none.
class DefensiveMastery1 : public ArmorScript {
public:
    DefensiveMastery1() { armorToAdd = 1; }

private:
    Targets CalculateTargets(Character*) override { return {&OwnHero()}; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // Any armour at all blocks the gain, so repeated uses don't stack while some remains.
        if (OwnHero().GetCurrentArmor() <= 0) GainArmor(armorToAdd);
    }
};

/// Eats the enemy's armour, and a use of the enemy's weapon.
class Corrosion1 : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("armorToRemove", armorToRemove);
    }

    // The two steps are independent: the weapon is worn even if there was no armour to eat.
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        EnemyHero().RemoveArmor(&ThisCard(), armorToRemove);
        WearWeapon(Opponent());
    }

    int armorToRemove = 0;
};

}  // namespace

void AddArmourSpellClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<MagicShield1>("MagicShield1");
    abilities.Add<ManaBarrier1>("ManaBarrier1");
    abilities.Add<RemoveArmor1>("RemoveArmor1");
    abilities.Add<StealArmor1>("StealArmor1");
    // The damage type declared here matches the one StrikingBracers1 passes to Hit; change them
    // together.
    abilities.Add<StrikingBracers1>("StrikingBracers1")
        .FiredBy(TriggerType::None)
        .DamageTypes(DamageType::Crushing);
    abilities.Add<ThoughtBracers1>("ThoughtBracers1");
    abilities.Add<TauntCounter1>("TauntCounter1");
    abilities.Add<DefensiveMastery1>("DefensiveMastery1");
    abilities.Add<Corrosion1>("Corrosion1");
}

}  // namespace tarnwick
