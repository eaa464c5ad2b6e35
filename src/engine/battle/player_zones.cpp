/*
 * Moves cards between the zones of one player, which are lists and single slots of pointers to the
 * same card objects. A move takes the pointer out of the old zone, puts it into the new one and
 * publishes an event. The Leave helpers do nothing for a card that is not in their zone, so the
 * larger moves call them in a row without asking where the card is. Summoning, inscribing and
 * equipping only fill the new zone; they do not take the card out of the hand or the delay zone.
 */
#include <stdexcept>

#include "engine/battle/player.h"

namespace tarnwick {
namespace {

// The front of the vector is the top of the deck. The deck must not be empty, so both callers
// check that first.
Card* TakeTop(std::vector<Card*>& deck) {
    Card* top = deck.front();
    deck.erase(deck.begin());
    return top;
}

// A hero keeps its stats: the end of the battle is decided by its life.
void ResetCard(Card& card) {
    if (!Is<Hero>(&card)) card.InitialiseStats();
    card.RemoveAllEffects();
}

}  // namespace

// An empty deck is only announced here, and the null result tells the caller that no card moved.
Card* Player::DrawACard() {
    if (cardsInDeck.empty()) {
        Publish(DeckOverdrawnEvent{.playerWhoDrew = this});
        return nullptr;
    }
    Card* card = cardsInHand.emplace_back(TakeTop(cardsInDeck));
    Publish(CardDrawnEvent{.playerWhoDrew = this, .card = card});
    return card;
}

Card* Player::DiscardACardFromDeck() {
    if (cardsInDeck.empty()) {
        Publish(DeckOverdrawnEvent{.playerWhoDrew = this});
        return nullptr;
    }
    Card* card = cardsInDiscardPile.emplace_back(TakeTop(cardsInDeck));
    Publish(CardRemovedFromDeckEvent{.playerWhoDrew = this, .card = card});
    return card;
}

void Player::ShuffleDeck() {
    Chance().Shuffle(cardsInDeck);
    Publish(DeckShuffledEvent{.player = this});
}

// The event goes out even if the card was not in the hand, so the callers in this file look there
// first.
void Player::RemoveHandCard(Card& card) {
    Remove(cardsInHand, &card);
    Publish(CardRemovedFromHandEvent{.card = &card});
}

void Player::RemoveDelayCard(Card& card) {
    if (delayedCard == &card) delayedCard = nullptr;
    Publish(CardRemovedFromDelayZoneEvent{.card = &card});
}

// The creature is on the board with fresh stats before the event goes out, so listeners can rely
// on both.
void Player::SummonCreature(Creature& creature, bool fromDelayZone) {
    cardsInPlay.push_back(&creature);
    creature.InitialiseStats();
    Publish(CreatureSummonedEvent{
        .playerWhoSummoned = this, .creature = &creature, .castFromDelayedZone = fromDelayZone});
}

void Player::InscribeSigil(Sigil& sigil, bool fromDelayZone) {
    // New sigils are added at the back, so the front one is the oldest. DiscardCard takes it out
    // of the row, and the row is back at kMaxSigils after the push below.
    if (Count(sigilsInPlay) >= kMaxSigils) DiscardCard(*sigilsInPlay.front());
    sigilsInPlay.push_back(&sigil);
    sigil.InitialiseStats();
    Publish(
        SigilInscribedEvent{.card = &sigil, .player = this, .castFromDelayedZone = fromDelayZone});
}

void Player::EquipWeapon(Weapon& weapon, bool fromDelayZone) {
    // The old weapon has to go while it is still in the slot. Once the slot held the new one,
    // DiscardCard would no longer find the old weapon in play and would return without moving it.
    if (currentWeapon) DiscardCard(*currentWeapon);
    currentWeapon = &weapon;
    weapon.InitialiseStats();
    Publish(WeaponEquippedEvent{.card = &weapon, .castFromDelayedZone = fromDelayZone});
}

void Player::DiscardCard(Card& card) {
    const bool inHand = Contains(cardsInHand, &card);
    // Cards in the deck or already in the discard pile are left alone.
    if (!inHand && !HasInPlay(card)) return;
    LeaveWeaponSlot(card);
    if (inHand) RemoveHandCard(card);
    LeaveDelayZone(card);
    LeaveRows(card);
    // A card that is not collectible goes into no pile, so after this IsInAZone no longer finds
    // it.
    if (card.collectible) cardsInDiscardPile.push_back(&card);
    ResetCard(card);
    Publish(CardDiscardedEvent{.card = &card});
}

void Player::DestroyCard(Card& card) {
    // MarkFallen is asked only for this player's own hero, and a false answer stops the
    // destruction. The hero slot is not cleared below, so a fallen hero still counts as in play.
    if (!HasInPlay(card) || (_hero == &card && !_hero->MarkFallen())) return;
    LeaveDelayZone(card);
    LeaveWeaponSlot(card);
    // A destroyed creature leaves its row unannounced: the views learn of it from its death.
    Remove(cardsInPlay, &card);
    // Creatures are already gone from their row, so this can only find a sigil, and only a sigil
    // gets the board event.
    LeaveRows(card);
    if (card.collectible) cardsInDiscardPile.push_back(&card);
    ResetCard(card);
    Publish(CardDestroyedEvent{.card = &card});
}

void Player::ReturnCardToHand(Card& card) {
    LeaveDelayZone(card);
    LeaveWeaponSlot(card);
    Remove(cardsInDiscardPile, &card);
    // A card fetched from the deck counts as drawn, so it is announced as such besides the return
    // to the hand.
    if (Remove(cardsInDeck, &card)) Publish(CardDrawnEvent{.playerWhoDrew = this, .card = &card});
    LeaveRows(card);
    if (card.collectible) {
        cardsInHand.push_back(&card);
        Publish(CardReturnedToHandEvent{.playerWhoDrew = this, .card = &card});
        card.PublishStatusChanged();
    }
    ResetCard(card);
}

void Player::PutCardIntoDeck(Card& card, int position) {
    // Position 0 is the top and the deck size is the bottom: with 5 cards, 5 is accepted and 6
    // throws. The check comes before any change, so a bad position leaves every zone as it was.
    if (position < 0 || position > Count(cardsInDeck)) {
        throw std::out_of_range("The deck has no position " + std::to_string(position));
    }
    LeaveDelayZone(card);
    LeaveWeaponSlot(card);
    Remove(cardsInDiscardPile, &card);
    LeaveRows(card);
    if (!Contains(cardsInDeck, &card)) {
        // The limit is applied again at the moment of insertion, so the iterator stays valid even
        // if the deck has become shorter since the check. A card that is already in the deck keeps
        // its place.
        cardsInDeck.insert(cardsInDeck.begin() + std::min(position, Count(cardsInDeck)), &card);
        Publish(CardPutIntoDeckEvent{.player = this, .card = &card});
    }
    ResetCard(card);
}

void Player::RemoveCardFromGame(Card& card) {
    if (Contains(cardsRemovedFromGame, &card)) return;
    if (Contains(cardsInHand, &card)) RemoveHandCard(card);
    LeaveDelayZone(card);
    LeaveWeaponSlot(card);
    LeaveRows(card);
    if (Remove(cardsInDeck, &card)) {
        Publish(CardRemovedFromDeckEvent{.playerWhoDrew = this, .card = &card});
    }
    Remove(cardsInDiscardPile, &card);
    // Only the effects go; unlike ResetCard, this leaves the stats as they are.
    card.RemoveAllEffects();
    cardsRemovedFromGame.push_back(&card);
    Publish(CardRemovedFromGameEvent{.card = &card});
}

// In play is wider than the board: it includes the hero, the weapon and the parked card, so
// DiscardCard and DestroyCard work on those too.
bool Player::HasInPlay(const Card& card) const {
    return Contains(cardsInPlay, &card) || Contains(sigilsInPlay, &card) || _hero == &card ||
           currentWeapon == &card || delayedCard == &card;
}

bool Player::IsInAZone(const Card& card) const {
    return HasInPlay(card) || Contains(cardsInHand, &card) || Contains(cardsInDeck, &card) ||
           Contains(cardsInDiscardPile, &card) || Contains(cardsRemovedFromGame, &card);
}

void Player::LeaveWeaponSlot(Card& card) {
    if (currentWeapon != &card) return;
    currentWeapon = nullptr;
    GetHero().PublishStatusChanged();
}

void Player::LeaveDelayZone(Card& card) {
    if (delayedCard == &card) RemoveDelayCard(card);
}

void Player::LeaveRows(Card& card) {
    // The sigil row is searched only if the card was not among the creatures, and one event covers
    // either case.
    if (Remove(cardsInPlay, &card) || Remove(sigilsInPlay, &card)) {
        Publish(CardRemovedFromBoardEvent{.card = &card});
    }
}

}  // namespace tarnwick
