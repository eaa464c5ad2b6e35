#include "library/summoning.h"

#include "library/vocabulary.h"

namespace tarnwick {
namespace {

/// Summons fresh tokens of the card that `original` was made from. Does nothing for null.
void SummonCopiesOf(const Creature* original, Player& side, int wanted) {
    if (!original) return;
    if (auto* creature = As<Creature>(original->originalTemplate.Get())) {
        SummonTokens(side, *creature, wanted);
    }
}

/// Summons tokens, as many as your board has room for.
class SpawnCreature : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("creatureToSummon", creatureToSummon);
        fields("copiesToSummon", copiesToSummon, kAmountRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        SummonTokens(OwnPlayer(), *creatureToSummon, copiesToSummon);
    }

    Creature* creatureToSummon = nullptr;
    int copiesToSummon = 0;
};

/// Summons real cards for you or for your opponent, however full that board is.
class SummonCreature : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields.Required("creatureToSummon", creatureToSummon);
        fields("copiesToSummon", copiesToSummon, kAmountRange);
        fields("forOpponent", forOpponent);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        SummonCopies(forOpponent ? Opponent() : OwnPlayer(), *creatureToSummon, copiesToSummon);
    }

    Creature* creatureToSummon = nullptr;
    int copiesToSummon = 0;
    bool forOpponent = false;
};

/// Summons copies of a creature as it is printed.
class CopyCreature : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("copiesToSummon", copiesToSummon, kAmountRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        SummonCopiesOf(As<Creature>(&target), OwnPlayer(), copiesToSummon);
    }

    bool CanTargetCard(const Card& card) const override {
        return Is<Creature>(&card) && BoardRoom(OwnPlayer()) > 0;
    }

    Character* AIFindTarget() const override {
        Character* enemy = FirstTargetable(ByAttackDescending(EnemyBoard()));
        return enemy ? enemy : FirstTargetable(ByAttackDescending(OwnBoard()));
    }

    int copiesToSummon = 0;
};

/// Summons a copy of the newest creature in your opponent's discard pile.
class CopyLastCreatureFromOpponentsGraveyard : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        SummonCopiesOf(NewestFallen(), OwnPlayer(), 1);
    }

    bool CanTargetCard(const Card& card) const override {
        return IsOwnHero(&card) && NewestFallen();
    }

    Character* AIFindTarget() const override { return IfTargetable(OwnHero()); }

    const Creature* NewestFallen() const {
        const std::vector<Creature*> fallen = AllOf<Creature>(Opponent().cardsInDiscardPile);
        return fallen.empty() ? nullptr : fallen.back();
    }
};

/// At the start of your turn this creature copies itself, while there are few enough of it.
class CopySelfCreatureMaxCopiesInPlay : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("maxSummonsToTrigger", maxSummonsToTrigger);
        fields("copiesToSummon", copiesToSummon, kAmountRange);
    }

    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (IsOwn(turn.currentPlayer) && IsInPlay()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const auto isKin = [this](const Creature* creature) {
            return IsCopyOf(creature, ThisCard().originalTemplate.Get());
        };
        if (std::ranges::count_if(OwnPlayer().cardsInPlay, isKin) > maxSummonsToTrigger) return;
        SummonCopiesOf(As<Creature>(&ThisCard()), OwnPlayer(), copiesToSummon);
    }

    int maxSummonsToTrigger = 0;
    int copiesToSummon = 0;
};

/// At the start of your turn, this weapon plays a cheap creature from the top of your deck. Only
/// the cost modifiers in play are paid for.
class SummonManaCostTopDeckWhenEquipped : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("maxCastingCost", maxCastingCost);
    }

    void OnTurnStarted(const TurnStartedEvent&) override {
        if (CanSummon()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (!CanSummon()) return;
        Card& creature = *OwnPlayer().DrawACard();
        creature.SetModifiedManaCost(0);
        OwnPlayer().CastCard(creature, nullptr, /*pay=*/true);
    }

    bool CanSummon() const {
        if (!IsEquipped() || !IsOwnTurn()) return false;
        const Card* top = TopOfDeck(OwnPlayer());
        return Is<Creature>(top) && top->GetModifiedManaCost() <= maxCastingCost;
    }

    int maxCastingCost = 0;
};

}  // namespace

void AddSummoningClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<SpawnCreature>("SpawnCreature");
    abilities.Add<SummonCreature>("SummonCreature");
    abilities.Add<CopyCreature>("CopyCreature");
    abilities.Add<CopyLastCreatureFromOpponentsGraveyard>("CopyLastCreatureFromOpponentsGraveyard");
    abilities.Add<CopySelfCreatureMaxCopiesInPlay>("CopySelfCreatureMaxCopiesInPlay")
        .FiredBy(TriggerType::TurnStartedEvent)
        .On(CardType::Creature);
    abilities.Add<SummonManaCostTopDeckWhenEquipped>("SummonManaCostTopDeckWhenEquipped")
        .FiredBy(TriggerType::TurnStartedEvent)
        .On(CardType::Weapon);
}

}  // namespace tarnwick
