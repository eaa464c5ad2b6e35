#include "library/armour.h"

#include "library/applying_effects.h"

namespace tarnwick {
namespace {

/// An ability that gives an authored amount of armour.
template <class Base>
class Armoring : public Base {
protected:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields("armorAmount", armorAmount, kAmountRange);
    }

    int armorAmount = 0;
};

/// Gives armour to the hero that it is aimed at, of either side.
class Armor : public Armoring<Ability> {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (Hero* hero = As<Hero>(&target)) hero->AddArmor(&ThisCard(), armorAmount);
    }

    Character* AIFindTarget() const override { return &OwnHero(); }
};

/// Gives your hero armour, whatever it was aimed at.
class AddArmorToHero : public Armoring<Ability> {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        GainArmor(armorAmount);
    }
};

/// Gives your hero armour, and you one card at random from a list.
class ArmorAndCreateRandomCardInHand : public Armoring<Ability> {
    void Describe(Fields& fields) override {
        Armoring::Describe(fields);
        ReadHandCards(fields, "cardTemplates", cardTemplates);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        GainArmor(armorAmount);
        CreateInHand(OwnPlayer(), *Chance().Pick(cardTemplates));
    }

    std::vector<Card*> cardTemplates;
};

/// Gives your hero armour, and draws cards.
class ArmorAndDrawCards : public Armoring<Ability> {
    void Describe(Fields& fields) override {
        Armoring::Describe(fields);
        fields("cardsToDraw", cardsToDraw, kAmountRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        GainArmor(armorAmount);
        DrawCardsFor(OwnPlayer(), cardsToDraw);
    }

    int cardsToDraw = 0;
};

/// Gives your hero armour, and then a status effect.
class ArmorPlusHeroEffect : public Armoring<ApplyCardEffectToHero> {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card& hero) override {
        GainArmor(armorAmount);
        Apply(hero);
    }
};

}  // namespace

void AddArmourClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<Armor>("Armor");
    abilities.Add<AddArmorToHero>("AddArmorToHero");
    abilities.Add<ArmorAndCreateRandomCardInHand>("ArmorAndCreateRandomCardInHand");
    abilities.Add<ArmorAndDrawCards>("ArmorAndDrawCards");
    abilities.Add<ArmorPlusHeroEffect>("ArmorPlusHeroEffect");
}

}  // namespace tarnwick
