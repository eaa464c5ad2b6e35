#pragma once

#include <string>
#include <vector>

#include "engine/cards/castable.h"
#include "engine/cards/creature.h"
#include "engine/cards/hero.h"
#include "engine/cards/sigil.h"
#include "engine/cards/skill.h"
#include "engine/cards/weapon.h"

namespace tarnwick {

/// One side of a battle: its hero, its resources and the zones that its cards move through.
/// Anyone may read the zones, but cards change zone through the operations here, which publish
/// what the views and the abilities follow.
class Player : public RulesEntity {
public:
    static constexpr int kMaxSigils = 3;

    /// Serves when a battle names no deck for this side.
    PreconDeck* initialDeck = nullptr;

    /// Every copy that this player has made, the hero aside. They all live until the reset.
    std::vector<Card*> cardsList;
    /// The top card is the first.
    std::vector<Card*> cardsInDeck;
    // These are in order of arrival.
    std::vector<Card*> cardsInHand;
    std::vector<Card*> cardsInDiscardPile;
    std::vector<Creature*> cardsInPlay;
    std::vector<Sigil*> sigilsInPlay;
    std::vector<Card*> cardsRemovedFromGame;
    std::vector<Skill*> skills;
    Handle<Weapon> currentWeapon;
    Handle<Card> delayedCard;
    /// The round in which `delayedCard` was parked.
    int roundDelayed = 0;

    const std::string& GetPlayerName() const { return _playerName; }
    void SetPlayerName(std::string name) { _playerName = std::move(name); }
    /// Throws outside a battle.
    Hero& GetHero() const { return *_hero; }
    Player& GetOpponent() const;
    /// Player 1 is the human, player 2 the computer.
    bool IsPlayer1() const;
    bool isCurrentPlayer() const;
    bool IsSilenced() const;
    /// Set once the opening hands are dealt, and cleared by the reset.
    bool isReadyToBegin() const { return _readyToBegin; }
    void SetReadyToBegin(bool ready) { _readyToBegin = ready; }

    int GetResourcesThisTurn() const { return _resourcesThisTurn; }
    int GetMaxResourcesThisTurn() const { return _maxResourcesThisTurn; }
    void SetResourcesThisTurn(int resources);
    void SetMaxResourcesThisTurn(int resources);
    void ReplenishResources(int amount);

    /// Calls `visit` with each effect of one class on the creatures, the sigils, the hero, the
    /// weapon and the delayed card, in that order. It makes no list, since the cost and damage
    /// rules ask this many times a move.
    template <class T, class Visit>
    void ForEachEffectInPlayOfType(Visit&& visit) const {
        const auto visitCard = [&](const Card* card) {
            if (!card) return;
            for (CardEffect* effect : card->currentEffects) {
                if (T* match = As<T>(effect)) visit(*match);
            }
        };
        for (const Card* creature : cardsInPlay) visitCard(creature);
        for (const Card* sigil : sigilsInPlay) visitCard(sigil);
        visitCard(_hero.Get());
        visitCard(currentWeapon.Get());
        visitCard(delayedCard.Get());
    }

    template <class T>
    std::vector<T*> GetEffectsInPlayOfType() const {
        std::vector<T*> found;
        ForEachEffectInPlayOfType<T>([&](T& effect) { found.push_back(&effect); });
        return found;
    }

    // Setting up (player_setup.cpp)

    /// Makes the player hear the requests to play and to park its cards.
    void Start();
    /// Destroys every card of this side, and empties the zones.
    void Reset();
    void CreateHeroAndCards(const PreconDeck& deck, bool shuffle);
    void SetupBoardFromDeck(const std::vector<Card*>& creatureTemplates,
                            const std::vector<Card*>& skillTemplates,
                            const std::vector<Card*>& sigilTemplates);
    /// A new battle copy, in no zone yet. Its abilities listen from now on.
    template <std::derived_from<Card> T>
    T& CreateCardFromTemplate(T& cardTemplate) {
        return static_cast<T&>(CreateCard(cardTemplate));
    }

    // Moving cards (player_zones.cpp). Leaving play resets a card's stats and strips its effects.

    /// Null when the deck is empty, which costs nothing more.
    Card* DrawACard();
    /// Mills the top card. Null when the deck is empty.
    Card* DiscardACardFromDeck();
    void ShuffleDeck();
    void RemoveHandCard(Card& card);
    void RemoveDelayCard(Card& card);
    /// These three take the card out of no other zone.
    void SummonCreature(Creature& creature, bool fromDelayZone = false);
    void InscribeSigil(Sigil& sigil, bool fromDelayZone = false);
    void EquipWeapon(Weapon& weapon, bool fromDelayZone = false);
    /// Does nothing unless the card is in the hand or in play.
    void DiscardCard(Card& card);
    /// Does nothing unless the card is in play.
    void DestroyCard(Card& card);
    /// For a card that is not in the hand.
    void ReturnCardToHand(Card& card);
    /// For a card that is not in the hand. Position 0 is the top.
    void PutCardIntoDeck(Card& card, int position);
    void RemoveCardFromGame(Card& card);

    /// Whether the card is the hero, the weapon, the delayed card, or on the board or sigil row.
    bool HasInPlay(const Card& card) const;

    // Playing cards (player_actions.cpp)

    /// Plays a card at once, from wherever it is and without asking whether it may be played.
    void CastCard(Card& card, Character* target, bool pay);
    /// Parks a card from the hand or from no zone, and pays for it. The slot must be empty.
    void PutCardIntoDelayZone(Card& card);
    /// Declares an attack or a targeted play. `noPostProcess` is for abilities, which already run
    /// inside the trigger queue.
    void CardTargetACard(Card& source, Card& target, bool noPostProcess = false);

private:
    Card& CreateCard(Card& cardTemplate);

    void PublishResources();
    void LeaveWeaponSlot(Card& card);
    void LeaveDelayZone(Card& card);
    void LeaveRows(Card& card);
    bool IsInAZone(const Card& card) const;

    void OnCardCast(const CardCastEvent& request);
    void OnCardPutIntoDelayZone(const PlayerPutCardIntoDelayZoneEvent& request);
    void Pay(const Card& card);
    Character* AimOf(const Ability& ability, Character* chosenTarget) const;
    void CastCastable(Castable& castable, Character* target, bool fromDelayZone);
    void UseSkill(Skill& skill, Character* target);
    void ActivateDelayedAbility(Card& card, Character* target);
    template <class Resolution>
    void ResolveAndDiscard(Card& card, Resolution resolution);
    bool InterceptAttack(Card& source, Card& target, bool noPostProcess);

    std::string _playerName;
    Handle<Hero> _hero;
    bool _readyToBegin = false;
    int _resourcesThisTurn = 0;
    int _maxResourcesThisTurn = 0;
};

/// Lets its card, while parked, step into an attack on its hero: the card is played at once, and
/// the attack turns on it.
class HeroAttackIntercept : public Ability {};

}  // namespace tarnwick
