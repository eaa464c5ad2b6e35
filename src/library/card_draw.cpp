#include "library/card_draw.h"

#include "library/vocabulary.h"

namespace tarnwick {
namespace {

/// You draw cards.
class DrawCards : public Ability {
protected:
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("cardsToDraw", cardsToDraw, kAmountRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        DrawCardsFor(OwnPlayer(), cardsToDraw);
    }

    int cardsToDraw = 0;
};

/// Draws at the start or the end of your turn while your hand is small. The card that the turn
/// itself brings does not count.
class DrawCardsMaxCardsInHand : public DrawCards {
    void Describe(Fields& fields) override {
        DrawCards::Describe(fields);
        fields("maxCardsInHand", maxCardsInHand);
    }

    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (IsOwn(turn.currentPlayer)) QueueIfHolding(maxCardsInHand + 1);
    }

    void OnTurnEnded(const TurnEndedEvent& turn) override {
        if (IsOwn(turn.player)) QueueIfHolding(maxCardsInHand);
    }

    void QueueIfHolding(int atMost) {
        if (Count(OwnPlayer().cardsInHand) > atMost) return;
        if (!Is<Character>(&ThisCard()) || IsInPlay()) Queue();
    }

    int maxCardsInHand = 0;
};

/// Draws at the start or the end of your turn while your deck is large. The card that the turn
/// itself took still counts.
class DrawCardsMinCardsInDeck : public DrawCards {
    void Describe(Fields& fields) override {
        DrawCards::Describe(fields);
        fields("minCardsInDeck", minCardsInDeck);
    }

    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (IsOwn(turn.currentPlayer) && DeckSize() >= minCardsInDeck - 1) Queue();
    }

    void OnTurnEnded(const TurnEndedEvent& turn) override {
        if (IsOwn(turn.player) && DeckSize() >= minCardsInDeck) Queue();
    }

    int DeckSize() const { return Count(OwnPlayer().cardsInDeck); }

    int minCardsInDeck = 0;
};

/// Draws, and then discards the cards that you have held longest.
class DrawCardsAndDiscard : public DrawCards {
    void Describe(Fields& fields) override {
        DrawCards::Describe(fields);
        fields("cardsToDiscard", cardsToDiscard, kAmountRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        DrawCardsFor(OwnPlayer(), cardsToDraw);
        DiscardOldest(OwnPlayer(), cardsToDiscard);
    }

    int cardsToDiscard = 0;
};

/// Draws cards and makes them cheaper.
class DrawCardsAndReduceCost : public DrawCards {
    void Describe(Fields& fields) override {
        DrawCards::Describe(fields);
        fields("costToReduce", costToReduce);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (int i = 0; i < cardsToDraw; ++i) {
            if (Card* card = OwnPlayer().DrawACard()) ChangeStoredCost(*card, -costToReduce);
        }
    }

    int costToReduce = 0;
};

/// Draws at the end of your turn while this creature is on the board.
class DrawCardsEndTurnIfInPlay : public DrawCards {
    void OnTurnEnded(const TurnEndedEvent& turn) override {
        if (IsOwn(turn.player) && IsInPlay()) Queue();
    }
};

/// Draws at the start of your turn while this weapon is equipped.
class DrawCardsWhenEquipped : public DrawCards {
    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (IsOwn(turn.currentPlayer) && IsEquipped()) Queue();
    }
};

/// Draws at the start of your turn while this weapon is equipped and you have no creatures.
class DrawCardsIfNoSummonsEquip : public DrawCards {
    void OnTurnStarted(const TurnStartedEvent& turn) override {
        if (IsOwn(turn.currentPlayer) && IsEquipped() && OwnPlayer().cardsInPlay.empty()) Queue();
    }
};

/// Draws at the end of your turn while this weapon is equipped and equipment tops your deck.
class DrawCardsIfTopDeckEquip : public DrawCards {
    void OnTurnEnded(const TurnEndedEvent& turn) override {
        if (IsOwn(turn.player) && IsEquipped() && Is<Equipment>(TopOfDeck(OwnPlayer()))) Queue();
    }
};

/// Takes the topmost weapon of your deck into your hand. That does not count as a draw.
class DrawNextWeapon : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        FetchWeapon(OwnPlayer());
    }
};

/// Draws a card for every two Priest levels.
class DivineKnowledge : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        DrawCardsFor(OwnPlayer(), OwnHero().GetLevelForClass(HeroClass::Priest) / 2);
    }

    bool CanTargetCard(const Card& card) const override {
        return IsOwnHero(&card) && !OwnPlayer().cardsInDeck.empty();
    }

    Character* AIFindTarget() const override { return IfTargetable(OwnHero()); }
};

/// Your opponent draws, and then that whole hand becomes dearer.
class OpponentDrawCardsAndIncreaseCost : public DrawCards {
    void Describe(Fields& fields) override {
        DrawCards::Describe(fields);
        fields("costToIncrease", costToIncrease);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        DrawCardsFor(Opponent(), cardsToDraw);
        for (Card* card : std::vector(Opponent().cardsInHand)) {
            card->SetModifiedManaCost(card->GetUnmodifiedManaCost() + costToIncrease);
        }
    }

    bool CanTargetCard(const Card& card) const override { return &card == &EnemyHero(); }

    int costToIncrease = 0;
};

}  // namespace

void AddCardDrawClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<DrawCards>("DrawCards");
    abilities.Add<DrawCardsMaxCardsInHand>("DrawCardsMaxCardsInHand")
        .FiredBy(TriggerType::TurnStartedEvent, TriggerType::TurnEndedEvent);
    abilities.Add<DrawCardsMinCardsInDeck>("DrawCardsMinCardsInDeck")
        .FiredBy(TriggerType::TurnStartedEvent, TriggerType::TurnEndedEvent);
    abilities.Add<DrawCardsAndDiscard>("DrawCardsAndDiscard");
    abilities.Add<DrawCardsAndReduceCost>("DrawCardsAndReduceCost");
    abilities.Add<DrawCardsEndTurnIfInPlay>("DrawCardsEndTurnIfInPlay")
        .FiredBy(TriggerType::TurnEndedEvent)
        .On(CardType::Creature);
    abilities.Add<DrawCardsWhenEquipped>("DrawCardsWhenEquipped")
        .FiredBy(TriggerType::TurnStartedEvent)
        .On(CardType::Weapon);
    abilities.Add<DrawCardsIfNoSummonsEquip>("DrawCardsIfNoSummonsEquip")
        .FiredBy(TriggerType::TurnStartedEvent)
        .On(CardType::Weapon);
    abilities.Add<DrawCardsIfTopDeckEquip>("DrawCardsIfTopDeckEquip")
        .FiredBy(TriggerType::TurnEndedEvent)
        .On(CardType::Weapon);
    abilities.Add<DrawNextWeapon>("DrawNextWeapon");
    abilities.Add<DivineKnowledge>("DivineKnowledge");
    abilities.Add<OpponentDrawCardsAndIncreaseCost>("OpponentDrawCardsAndIncreaseCost");
}

}  // namespace tarnwick
