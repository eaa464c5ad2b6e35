/*
 * Builds one side of a battle from templates, and tears it down again. Building appends to the
 * zones, so `Reset` must have emptied them first. `CreateHeroAndCards` fills the deck and makes
 * the hero; `SetupBoardFromDeck` then places skills, sigils and creatures, in that order.
 */
#include <stdexcept>

#include "engine/battle/battle_definition.h"
#include "engine/battle/game_control.h"
#include "engine/battle/player.h"

namespace tarnwick {
namespace {

// Turns a mistake in the content into an exception that names the card, which makes the whole
// set-up fail.
template <class T>
T& Expected(Card* card, std::string_view kind) {
    if (T* match = As<T>(card)) return *match;
    throw std::invalid_argument("The battle places " + card->uniqueID + " as a " +
                                std::string(kind) + ", which it is not");
}

}  // namespace

void Player::Start() {
    Listen<&Player::OnCardCast>();
    Listen<&Player::OnCardPutIntoDelayZone>();
}

void Player::Reset() {
    _readyToBegin = false;
    _playerName.clear();
    _resourcesThisTurn = 0;
    _maxResourcesThisTurn = 0;
    // The zones only point at cards, and a card may be in none of them, so the copies are
    // destroyed through this list and the zones are merely emptied.
    for (Card* card : cardsList) card->Destroy();
    if (_hero) _hero->Destroy();
    _hero = nullptr;
    currentWeapon = nullptr;
    delayedCard = nullptr;
    cardsList.clear();
    cardsInDeck.clear();
    cardsInHand.clear();
    cardsInDiscardPile.clear();
    cardsInPlay.clear();
    sigilsInPlay.clear();
    skills.clear();
    cardsRemovedFromGame.clear();
}

Card& Player::CreateCard(Card& cardTemplate) {
    Card& card = cardTemplate.CopyFor(*this);
    card.InitialiseStats();
    card.originalTemplate = &cardTemplate;
    // The card is listed before its creation script runs, so `Reset` can still destroy it if the
    // script throws.
    cardsList.push_back(&card);
    card.OnCreationScript();
    return card;
}

void Player::CreateHeroAndCards(const PreconDeck& deck, bool shuffle) {
    if (!deck.hero) throw std::invalid_argument("The deck " + deck.deckName + " has no hero");
    for (Card* cardTemplate : deck.startingCards) {
        // Skills among the starting cards never enter the draw pile; the ones in use come through
        // `skillTemplates`.
        if (!Is<Skill>(cardTemplate)) cardsInDeck.push_back(&CreateCard(*cardTemplate));
    }
    // Without shuffling the authored order stands, and the first starting card that is not a skill
    // lies on top.
    if (shuffle) Chance().Shuffle(cardsInDeck);

    // The hero is copied without `CreateCard`, so it is missing from `cardsList` and `Reset` has
    // to destroy it separately.
    _hero = static_cast<Hero*>(&deck.hero->CopyFor(*this));
    _hero->InitialiseStats();
    // The Gauntlet carries a hero's wounds from battle to battle on its template.
    if (GC().gameMode == GameMode::Roguelike) _hero->SetCurrentLife(deck.hero->GetCurrentLife());
    _hero->OnCreationScript();
}

void Player::SetupBoardFromDeck(const std::vector<Card*>& creatureTemplates,
                                const std::vector<Card*>& skillTemplates,
                                const std::vector<Card*>& sigilTemplates) {
    for (Card* card : skillTemplates) {
        Skill& skill = CreateCardFromTemplate(Expected<Skill>(card, "skill"));
        skill.collectible = false;
        skill.SetUsesRemaining(skill.initialUses);
        skills.push_back(&skill);
        Publish(SkillEquippedEvent{.card = &skill});
    }
    for (Card* card : sigilTemplates) {
        InscribeSigil(CreateCardFromTemplate(Expected<Sigil>(card, "sigil")));
    }
    // The sigils are in their row by now, so their abilities can already follow these arrivals.
    for (Card* card : creatureTemplates) {
        SummonCreature(CreateCardFromTemplate(Expected<Creature>(card, "creature")));
    }
}

}  // namespace tarnwick
