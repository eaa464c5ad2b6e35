#include "library/card_movement.h"

#include "library/vocabulary.h"

namespace tarnwick {
namespace {

/// Creates copies of a card in your hand.
class PutCardsInHand : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        ReadHandCard(fields, "cardToCreate", cardToCreate);
        fields("copiesOfCard", copiesOfCard);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (int i = 0; i < copiesOfCard; ++i) CreateInHand(Receiver(), *cardToCreate);
    }

    virtual Player& Receiver() const { return OwnPlayer(); }

    Card* cardToCreate = nullptr;
    int copiesOfCard = 0;
};

/// Creates copies of a card in your opponent's hand.
class PutCardsInOpponentsHand : public PutCardsInHand {
    Player& Receiver() const override { return Opponent(); }
};

/// Creates cards in your hand, each picked at random from a pool.
class PutRandomCardsInHand : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        ReadHandCards(fields, "cardsToCreate", cardsToCreate);
        fields("copiesOfCard", copiesOfCard);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (int i = 0; i < copiesOfCard; ++i) {
            CreateInHand(OwnPlayer(), *Chance().Pick(cardsToCreate));
        }
    }

    std::vector<Card*> cardsToCreate;
    int copiesOfCard = 0;
};

/// Copies the newest cards of your opponent's discard pile into your hand, newest first.
class CopyLastCardsFromOpponentsGraveyardIntoHand : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("numberOfCards", numberOfCards);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const std::vector<Card*> pile = Opponent().cardsInDiscardPile;
        for (int i = Count(pile) - 1; i >= std::max(0, Count(pile) - numberOfCards); --i) {
            Card& copy = OwnPlayer().CreateCardFromTemplate(*pile[i]->originalTemplate);
            copy.collectible = true;
            OwnPlayer().ReturnCardToHand(copy);
        }
    }

    Character* AIFindTarget() const override {
        return Opponent().cardsInDiscardPile.empty() ? nullptr : &OwnHero();
    }

    int numberOfCards = 2;
};

/// At the end of your turn, this creature shuffles random discarded cards back into your deck.
class GraveyardToDeckRandomToRandom : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("cardsToMove", cardsToMove);
    }

    void OnTurnEnded(const TurnEndedEvent& turn) override {
        if (IsOwn(turn.player) && IsInPlay()) Queue();
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Player& player = OwnPlayer();
        for (int i = 0; i < cardsToMove; ++i) {
            Card* card = Chance().Pick(player.cardsInDiscardPile);
            if (card) ShuffleIntoDeck(player, *card, Chance());
        }
    }

    int cardsToMove = 0;
};

/// This card comes to your hand from wherever it is, unless it has left the game.
class MoveToHand : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Player& player = OwnPlayer();
        if (Contains(player.cardsRemovedFromGame, &ThisCard())) return;
        if (!Contains(player.cardsInHand, &ThisCard())) player.ReturnCardToHand(ThisCard());
    }
};

/// When this card is destroyed, it returns from the discard pile to your hand.
class OnDestroyedReturnToHand : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Player& player = OwnPlayer();
        if (Contains(player.cardsInDiscardPile, &ThisCard())) player.ReturnCardToHand(ThisCard());
    }
};

/// Your opponent discards at random.
class OpponentDiscards : public Ability {
    void Describe(Fields& fields) override {
        Ability::Describe(fields);
        fields("cardsToDiscard", cardsToDiscard, kAmountRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (int i = 0; i < cardsToDiscard; ++i) {
            if (Card* card = Chance().Pick(Opponent().cardsInHand)) Opponent().DiscardCard(*card);
        }
    }

    int cardsToDiscard = 0;
};

/// Sends a creature back to its owner's hand. A token just vanishes.
class Unsummon : public Ability {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card& target) override {
        if (AsCreatureInPlay(&target)) target.originalOwnerPlayer->ReturnCardToHand(target);
    }

    bool CanTargetCard(const Card& card) const override { return Is<Creature>(&card); }
};

}  // namespace

void AddCardMovementClasses(RuleClasses& classes) {
    auto& abilities = classes.abilities;
    abilities.Add<PutCardsInHand>("PutCardsInHand");
    abilities.Add<PutCardsInOpponentsHand>("PutCardsInOpponentsHand");
    abilities.Add<PutRandomCardsInHand>("PutRandomCardsInHand");
    abilities.Add<CopyLastCardsFromOpponentsGraveyardIntoHand>(
        "CopyLastCardsFromOpponentsGraveyardIntoHand");
    abilities.Add<GraveyardToDeckRandomToRandom>("GraveyardToDeckRandomToRandom")
        .FiredBy(TriggerType::TurnEndedEvent)
        .On(CardType::Creature);
    abilities.Add<MoveToHand>("MoveToHand")
        .On(CardType::Creature, CardType::Weapon, CardType::Sigil, CardType::Castable);
    abilities.Add<OnDestroyedReturnToHand>("OnDestroyedReturnToHand")
        .FiredBy(TriggerType::CardDestroyedEvent)
        .On(CardType::Creature, CardType::Weapon, CardType::Sigil);
    abilities.Add<OpponentDiscards>("OpponentDiscards");
    abilities.Add<Unsummon>("Unsummon").FiredBy(TriggerType::None);
}

}  // namespace tarnwick
