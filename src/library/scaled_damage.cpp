/*
 * Damage abilities whose size or price depends on the state of the game: creatures in play, class
 * levels, luck, armour, attack or cards in the deck. CanTargetCard refuses a target while the
 * price cannot be met or the damage would have no source, and AbilityFunction reads the amounts
 * afresh when it resolves. Classes built on Damage add to its fixed damageAmount or charge for it,
 * while those built directly on Ability work out the whole amount themselves. Where a price and a
 * hit both occur, their order differs from class to class and affects the result.
 */
#include "library/scaled_damage.h"

#include "library/damage.h"

namespace tarnwick {
namespace {

/// Damages the enemy hero for each creature that you have.
class DamageEnemyHeroTimesSummonsInPlay : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("damageMultiplier", damageMultiplier);
        fields("damageType", damageType);
    }

    bool CanTargetCard(const Card& card) const override { return &card == &EnemyHero(); }

    // Replaces whatever target was passed in, so the ability also works without one.
    Targets CalculateTargets(Character*) override { return {&EnemyHero()}; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        // Creatures are counted at this moment: a multiplier of 2 with three in play deals 6, and
        // an empty board gives 0.
        Hit(&target, damageMultiplier * Count(OwnPlayer().cardsInPlay), damageType);
    }

    Character* AIFindTarget() const override { return &EnemyHero(); }

    int damageMultiplier = 1;
    DamageType damageType{};
};

/// Deals more damage for each level that your hero has in a class.
class DamagePlusClassLevel : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("extraDamagePerLevel", extraDamagePerLevel);
        fields("classMulitplier", classMulitplier);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        const int level = OwnHero().GetLevelForClass(classMulitplier);
        // The level adds to the base: 2 damage plus 1 per level at level 3 makes 5, and at level 0
        // the base stands alone.
        Hit(&target, damageAmount + extraDamagePerLevel * level);
    }

    int extraDamagePerLevel = 0;
    HeroClass classMulitplier{};
};

/// Deals damage and, with luck, some more.
class DamagePlusChanceOfMoreDamage : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("chanceForMore", chanceForMore);
        fields("additionalDamage", additionalDamage);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        // Rolled once per resolution. With 0.25 about one roll in four earns the extra damage, and
        // with 1 they all do.
        const bool isLucky = Chance().Range(0.0f, 1.0f) <= chanceForMore;
        Hit(&target, damageAmount + (isLucky ? additionalDamage : 0));
    }

    float chanceForMore = 0;
    int additionalDamage = 0;
};

/// Damages a creature by as much as your hero has armour.
class DamageSummonEqualToArmor : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("damageType", damageType);
    }

    bool CanTargetCard(const Card& card) const override {
        // Without armour there is nothing to deal, so no creature can be chosen. Creatures of both
        // sides are allowed.
        return Is<Creature>(&card) && OwnHero().GetCurrentArmor() > 0;
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        // Leaves before the hit and before AfterHit, so no armour is used up on a creature that
        // has left play.
        if (!AsCreatureInPlay(&target)) return;
        // Read once before the hit, so that AfterHit receives the same number that was dealt even
        // if the hit changes the hero's armour.
        const int armour = OwnHero().GetCurrentArmor();
        Hit(&target, armour, damageType);
        AfterHit(armour);
    }

    // Hook for what follows the hit. The base class keeps the armour.
    virtual void AfterHit(int /*armour*/) {}

    Character* AIFindTarget() const override {
        // Tries enemy creatures from the most life downwards and settles on the first that may be
        // targeted.
        return FirstTargetable(ByLifeDescending(EnemyBoard()));
    }

    DamageType damageType{};
};

/// Damages a creature by as much as your hero has armour, and uses that armour up.
class DamageSummonEqualToArmorThenLoseArmor : public DamageSummonEqualToArmor {
    // Removes the amount that was dealt, not whatever armour the hero holds by now.
    void AfterHit(int armour) override { OwnHero().RemoveArmor(&ThisCard(), armour); }
};

/// Deals a multiple of your hero's attack, of its weapon's damage type.
class Assassinate : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("damageMultiplier", damageMultiplier);
    }

    // Shared by the hit and the opponent's choice of target, so both use the same sum: 4 attack
    // times 3 is 12.
    int DamageAmount() const { return OwnHero().GetCurrentAttack() * damageMultiplier; }

    // The card is not examined. The one condition is a weapon, since the weapon supplies the
    // damage type.
    bool CanTargetCard(const Card&) const override { return OwnWeapon() != nullptr; }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        // The weapon may have gone since the target was chosen; then nothing is dealt.
        if (const Weapon* weapon = OwnWeapon()) Hit(&target, DamageAmount(), weapon->damageType);
    }

    Character* AIFindTarget() const override {
        const int amount = DamageAmount();
        // Exactly enough counts as lethal: 12 damage against 12 life goes for the hero, while
        // against 13 the choice passes to BiggestKillOrHero.
        const bool isLethal = amount >= EnemyHero().GetCurrentLife();
        return isLethal ? IfTargetable(EnemyHero()) : BiggestKillOrHero(*this, amount);
    }

    int damageMultiplier = 3;
};

/// Deals damage that is paid for with your hero's armour.
class DamagePayRemoveHeroArmor : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("armorToRemoveAmount", armorToRemoveAmount);
    }

    bool CanTargetCard(const Card& card) const override {
        // Armour equal to the price is enough, and paying it leaves 0.
        return Is<Character>(&card) && OwnHero().GetCurrentArmor() >= armorToRemoveAmount;
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        // The price is paid before the hit, so anything the hit sets off sees the armour already
        // reduced.
        OwnHero().RemoveArmor(&ThisCard(), armorToRemoveAmount);
        Hit(&target);
    }

    int armorToRemoveAmount = 0;
};

/// Deals damage that is paid for with the top cards of your deck.
class DamageByMillCardsFromDeck : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("cardsToMill", cardsToMill, kAmountRange);
    }

    bool CanTargetCard(const Card& card) const override {
        // The deck must cover the whole price. The loop in AbilityFunction does not count the deck
        // again.
        return Is<Character>(&card) && Count(OwnPlayer().cardsInDeck) >= cardsToMill;
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        // Checked before the price, so that no cards are discarded for a target that has left
        // play.
        if (!AsCharacterInPlay(&target)) return;
        for (int i = 0; i < cardsToMill; ++i) OwnPlayer().DiscardACardFromDeck();
        Hit(&target);
    }

    int cardsToMill = 0;
};

/// Draws cards, as far as the deck lasts, and damages your hero for it.
class DamageHeroAndDraw : public Damage {
    void Describe(Fields& fields) override {
        Damage::Describe(fields);
        fields("cardsToDraw", cardsToDraw, kAmountRange);
    }

    bool CanTargetCard(const Card& card) const override {
        return IsOwnHero(&card) && !OwnPlayer().cardsInDeck.empty();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (!AsCharacterInPlay(&target)) return;
        // The draw is capped at the deck: asked for 3 with 2 left, it draws 2. The damage is not
        // reduced to match.
        DrawCardsFor(OwnPlayer(), std::min(cardsToDraw, Count(OwnPlayer().cardsInDeck)));
        Hit(&target);
    }

    Character* AIFindTarget() const override {
        // The opponent accepts this only if its hero survives: 3 damage needs at least 4 life.
        return damageAmount < OwnHero().GetCurrentLife() ? IfTargetable(OwnHero()) : nullptr;
    }

    int cardsToDraw = 0;
};

}  // namespace

void AddScaledDamageClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<DamageEnemyHeroTimesSummonsInPlay>("DamageEnemyHeroTimesSummonsInPlay");
    abilities.Add<DamagePlusClassLevel>("DamagePlusClassLevel");
    abilities.Add<DamagePlusChanceOfMoreDamage>("DamagePlusChanceOfMoreDamage");
    abilities.Add<DamageSummonEqualToArmor>("DamageSummonEqualToArmor").FiredBy(TriggerType::None);
    abilities.Add<DamageSummonEqualToArmorThenLoseArmor>("DamageSummonEqualToArmorThenLoseArmor")
        .FiredBy(TriggerType::None);
    abilities.Add<Assassinate>("Assassinate");
    abilities.Add<DamagePayRemoveHeroArmor>("DamagePayRemoveHeroArmor");
    abilities.Add<DamageByMillCardsFromDeck>("DamageByMillCardsFromDeck");
    abilities.Add<DamageHeroAndDraw>("DamageHeroAndDraw");
}

}  // namespace tarnwick
