#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/event_bus.h"
#include "engine/core/forward.h"

namespace tarnwick {

// The flow of a battle

/// How a battle begins. The lists hold templates.
struct BattleSetup {
    std::string playerName1, playerName2;
    bool player1GoesFirst = true;
    std::vector<Card*> cardsInPlay1, cardsInPlay2;
    std::vector<Card*> skillsInPlay1, skillsInPlay2;
    std::vector<Card*> sigilsInPlay1, sigilsInPlay2;
    bool shuffleDecks = true;
    /// The index of the board picture.
    int boardInt = 0;
    int roundToStartOn = 0;
    /// Runs on player 2 once both boards are placed. May be empty.
    std::function<void(Player&)> gameSetupAction;
};

struct SetupGameEvent : EventBase, BattleSetup {
    PreconDeck* preconDeck1 = nullptr;
    PreconDeck* preconDeck2 = nullptr;
    /// Changes the enemy hero's life and armour by this percentage.
    int balancingPercentage = 0;
};

struct GameStartedEvent : EventBase {};

struct HandsDrawnEvent : EventBase {};

/// After the turn's draw and resources; durations count down on it.
struct BeforeTurnStartedEvent : EventBase {
    Player* currentPlayer = nullptr;
    int round = 0;
};

struct TurnStartedEvent : EventBase {
    Player* currentPlayer = nullptr;
    int round = 0;
};

/// The start-of-turn triggers have resolved.
struct PlayerTurnReadyEvent : EventBase {
    Player* player = nullptr;
};

/// Ends the current turn, whichever player it names.
struct PlayerPassTurnEvent : EventBase {
    Player* player = nullptr;
};

struct TurnEndedEvent : EventBase {
    Player* player = nullptr;
    int roundCount = 0;
};

struct RoundCompletedEvent : EventBase {};

struct AllTriggersResolvedEvent : EventBase {};

/// Handed to the ability by the trigger queue, never published.
struct TriggeredAbilityToFireEvent : EventBase {
    Ability* triggeredAbility = nullptr;
};

struct ResourcesChangedEvent : EventBase {
    Player* player = nullptr;
    int resources = 0;
    int maxResources = 0;
};

struct BattleResult {
    bool p1win = false;
    int rounds = 0;
    bool surrendered = false;
    int lifeDifference = 0;
    /// The life of player 1's hero.
    int heroLife = 0;
};

struct GameEndedEvent : EventBase, BattleResult {};

/// The battle view has shown the result, and the battle can be cleared away.
struct GameExitedEvent : EventBase, BattleResult {};

// Cards on the move

struct CardDrawnEvent : EventBase {
    Player* playerWhoDrew = nullptr;
    Card* card = nullptr;
};

struct DeckOverdrawnEvent : EventBase {
    Player* playerWhoDrew = nullptr;
};

struct DeckShuffledEvent : EventBase {
    Player* player = nullptr;
};

struct CardPutIntoDeckEvent : EventBase {
    Player* player = nullptr;
    Card* card = nullptr;
};

struct CardRemovedFromDeckEvent : EventBase {
    Player* playerWhoDrew = nullptr;
    Card* card = nullptr;
};

struct CardReturnedToHandEvent : EventBase {
    Player* playerWhoDrew = nullptr;
    Card* card = nullptr;
};

struct CardRemovedFromHandEvent : EventBase {
    Card* card = nullptr;
};

/// A creature or a sigil left its row. A destroyed creature has only its `CardDestroyedEvent`.
struct CardRemovedFromBoardEvent : EventBase {
    Card* card = nullptr;
};

struct CardRemovedFromGameEvent : EventBase {
    Card* card = nullptr;
};

struct CardDiscardedEvent : EventBase {
    Card* card = nullptr;
};

struct CardDestroyedEvent : EventBase {
    Card* card = nullptr;
};

struct CardPutIntoDelayZoneEvent : EventBase {
    Card* card = nullptr;
};

struct CardRemovedFromDelayZoneEvent : EventBase {
    Card* card = nullptr;
};

struct CreatureSummonedEvent : EventBase {
    Player* playerWhoSummoned = nullptr;
    Creature* creature = nullptr;
    bool castFromDelayedZone = false;
};

struct WeaponEquippedEvent : EventBase {
    Weapon* card = nullptr;
    bool castFromDelayedZone = false;
};

struct WeaponExpiredEvent : EventBase {
    Weapon* card = nullptr;
};

struct SigilInscribedEvent : EventBase {
    Sigil* card = nullptr;
    Player* player = nullptr;
    bool castFromDelayedZone = false;
};

struct SkillEquippedEvent : EventBase {
    Skill* card = nullptr;
};

/// Something that the card's views show has changed.
struct CardStatusChangedEvent : EventBase {
    Card* card = nullptr;
};

// Casting and abilities

/// Asks the card's controller to play it without a chosen target.
struct CardCastEvent : EventBase {
    Card* card = nullptr;
};

/// Asks the card's controller to park it.
struct PlayerPutCardIntoDelayZoneEvent : EventBase {
    Card* card = nullptr;
};

struct CastableCastEvent : EventBase {
    Castable* card = nullptr;
    bool castFromDelayedZone = false;
};

struct SkillUsedEvent : EventBase {
    Skill* card = nullptr;
};

struct DelayedAbilityActivatedEvent : EventBase {
    Card* card = nullptr;
};

/// Handed to each target of a resolving ability, never published.
struct AbilityAffectedCardEvent : EventBase {
    Ability* ability = nullptr;
    std::vector<Card*> cards;
    bool castFromDelayedZone = false;
};

struct AbilityAppliedCardEffectEvent : EventBase {
    Ability* ability = nullptr;
    /// The template that was applied.
    const CardEffect* cardEffect = nullptr;
    Card* card = nullptr;
};

struct CardEffectRemovedEvent : EventBase {
    /// The remover, if there is one.
    Ability* ability = nullptr;
    CardEffect* cardEffect = nullptr;
    Card* card = nullptr;
};

// Combat

/// A declared attack or targeted play is due.
struct CardTargetedEvent : EventBase {
    Card* sourceCard = nullptr;
    Card* targetCard = nullptr;
};

/// An attack was declared, and has not landed yet.
struct CharacterAttacksEvent : EventBase {
    Character* sourceCard = nullptr;
    Character* targetCard = nullptr;
};

/// The amount is the hit after shields and modifiers, with what armour absorbed. It may be 0.
struct CharacterDamagedEvent : EventBase {
    Card* attackerCard = nullptr;
    Character* defenderCard = nullptr;
    int amount = 0;
    CardEffect* cardEffect = nullptr;
    DamageType damageType{};
    bool isCounterAttack = false;
};

struct CharacterLifeReducedEvent : EventBase {
    Card* attackerCard = nullptr;
    Character* defenderCard = nullptr;
    int amount = 0;
    CardEffect* cardEffect = nullptr;
};

/// The amount is what was really healed. It may be 0.
struct CharacterHealedEvent : EventBase {
    Card* sourceCard = nullptr;
    Character* targetCard = nullptr;
    int amount = 0;
    CardEffect* cardEffect = nullptr;
};

struct HeroArmorDamagedEvent : EventBase {
    Card* attackerCard = nullptr;
    Hero* defenderCard = nullptr;
    int amount = 0;
    CardEffect* cardEffect = nullptr;
    DamageType damageType{};
};

struct HeroArmorAddedEvent : EventBase {
    Card* sourceCard = nullptr;
    Hero* targetCard = nullptr;
    int amount = 0;
    CardEffect* cardEffect = nullptr;
};

struct HeroArmorRemovedEvent : EventBase {
    Card* sourceCard = nullptr;
    Hero* targetCard = nullptr;
    int amount = 0;
    CardEffect* cardEffect = nullptr;
};

struct CharacterSpeaksEvent : EventBase {
    Character* character = nullptr;
    std::string speachText;
};

}  // namespace tarnwick
