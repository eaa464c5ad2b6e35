/*
 * Changes what cards in hand cost, or plays a card without payment. The abilities for creatures,
 * spells and weapons share one helper that walks the owner's hand when the ability runs, so cards
 * that arrive later keep their cost. The opening-hand discount instead waits for the hands to be
 * drawn and then queues itself. AddCostClasses registers each ability under its string name.
 */
#include "library/costs.h"

#include "library/vocabulary.h"

namespace tarnwick {
namespace {

// A positive change makes the cards dearer and a negative one cheaper; cards of other kinds in the
// hand are skipped.
template <class Kind>
void ChangeCostsInHand(const Player& side, int change) {
    for (Card* card : AllOf<Kind>(side.cardsInHand)) ChangeStoredCost(*card, change);
}

/// Changes the cost of the cards of one kind that you hold now.
template <class Kind>
class ModifyCostInHand : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("costModification", costModification);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        ChangeCostsInHand<Kind>(OwnPlayer(), costModification);
    }

    int costModification = 0;
};

using ModifyCostOfCreaturesInHand = ModifyCostInHand<Creature>;
using ModifyCostOfSpellsInHand = ModifyCostInHand<Spell>;

/// Changes the cost of the weapons that you hold now.
class WeaponsInHandCostModifed : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("modificationAmount", modificationAmount);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        ChangeCostsInHand<Weapon>(OwnPlayer(), modificationAmount);
    }

    int modificationAmount = 0;
};

/// This card is cheaper if it is in your opening hand.
class ReduceCostOnStartOfGameInHand : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("costReduction", costReduction);
    }

    void OtherStartItems() override { Listen<&ReduceCostOnStartOfGameInHand::OnHandsDrawn>(); }

    // Membership is tested when the event arrives, so a card still in the deck at that point
    // queues nothing.
    void OnHandsDrawn(const HandsDrawnEvent&) {
        if (Contains(OwnPlayer().cardsInHand, &ThisCard())) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // The field holds the size of the discount, so it is negated here: a costReduction of 2
        // passes a change of -2, whereas the other abilities pass their signed field unchanged.
        ChangeStoredCost(ThisCard(), -costReduction);
    }

    int costReduction = 0;
};

/// This card plays itself for nothing.
class AutoCastCard : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        // The card is cast with a null target, and nothing happens if it cannot enter play.
        if (CanEnterPlay(ThisCard())) OwnPlayer().CastCard(ThisCard(), nullptr, /*pay=*/false);
    }
};

}  // namespace

void AddCostClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<ModifyCostOfCreaturesInHand>("ModifyCostOfCreaturesInHand");
    abilities.Add<ModifyCostOfSpellsInHand>("ModifyCostOfSpellsInHand");
    abilities.Add<WeaponsInHandCostModifed>("WeaponsInHandCostModifed");
    abilities.Add<ReduceCostOnStartOfGameInHand>("ReduceCostOnStartOfGameInHand").SelfDriven();
    abilities.Add<AutoCastCard>("AutoCastCard");
}

}  // namespace tarnwick
