#pragma once

#include <string>
#include <vector>

#include "engine/core/battle_events.h"
#include "engine/core/quotable.h"

namespace tarnwick {

/// The cards that one resolution acts on, in order. Null entries are skipped.
using Targets = std::vector<Card*>;

/// One behaviour of a card. It resolves when its card is cast or used, or from the trigger queue
/// after the event that its `triggerType` names. It hears that event wherever its card is, also in
/// the deck; a class that cares overrides the handler.
class Ability : public Quotable {
public:
    TriggerType triggerType = TriggerType::None;
    /// The player has to aim the card.
    bool requiresTarget = false;
    /// The opponent aims at the other side first. On a status effect: it is harmful.
    bool aiHintOffensive = false;
    /// The opponent tries the hero before the creatures.
    bool aiHintPrioritiseHero = false;
    /// Used when the card is played from the delay zone.
    bool isDelayedAbility = false;

    virtual void Describe(Fields& fields);

    /// The card that carries the ability; for a status effect, its bearer.
    Card& ThisCard() const { return *_card; }
    Ability& CopyOnto(Card& card) const;
    /// Makes a battle copy listen to its events.
    void OnCreationScript();

    void ResolveAbility(Character* target, bool castFromDelayedZone);
    virtual void OnTriggerToFire(const TriggeredAbilityToFireEvent& event);

    /// Whether the player may aim at that card. By default, at any character.
    virtual bool CanTargetCard(const Card& card) const;
    /// The computer opponent's choice of target; null when the card is not worth playing.
    virtual Character* AIFindTarget() const;

protected:
    /// The place for further subscriptions, made with `Listen`.
    virtual void OtherStartItems() {}
    /// By default the chosen target or, without one, the own hero.
    virtual Targets CalculateTargets(Character* target);
    /// What happens to one target.
    virtual void AbilityFunction(const AbilityAffectedCardEvent& event, Card& target);

    // Only the handler that `triggerType` names is subscribed. By default each one queues the
    // ability when the event is about its own card, or about its own player's turn.
    virtual void OnTurnStarted(const TurnStartedEvent& turn);
    virtual void OnTurnEnded(const TurnEndedEvent& turn);
    virtual void OnCreatureSummoned(const CreatureSummonedEvent& summon);
    virtual void OnCharacterDamaged(const CharacterDamagedEvent& hit);
    virtual void OnCharacterHealed(const CharacterHealedEvent& heal);
    virtual void OnCardDestroyed(const CardDestroyedEvent& death);
    virtual void OnCardDiscarded(const CardDiscardedEvent& discard);
    virtual void OnGameStarted(const GameStartedEvent& start);
    virtual void OnWeaponEquipped(const WeaponEquippedEvent& equip);
    virtual void OnSigilInscribed(const SigilInscribedEvent& inscription);
    virtual void OnCharacterAttacks(const CharacterAttacksEvent& attack);

    // The words that abilities are written in. "Own" is the side that controls this card.

    Player& OwnPlayer() const;
    Player& Opponent() const;
    Hero& OwnHero() const;
    Hero& EnemyHero() const;
    /// The own equipped weapon, or null.
    Weapon* OwnWeapon() const;
    /// Copies of the boards, which stay whole while creatures die or arrive.
    std::vector<Creature*> OwnBoard() const;
    std::vector<Creature*> EnemyBoard() const;

    bool IsOwnTurn() const;
    // Each of these four is false for null.
    bool IsThisCard(const Card* card) const { return card == _card; }
    bool IsOwn(const Card* card) const;
    bool IsEnemy(const Card* card) const;
    bool IsOwnHero(const Card* card) const;
    bool IsOwn(const Player* player) const { return player == &OwnPlayer(); }

    /// This card is a hero, or a creature on the board.
    bool IsInPlay() const;
    /// This card is the own equipped weapon.
    bool IsEquipped() const;
    /// This card stands in the own sigil row.
    bool IsInscribed() const;
    /// This card waits in the own delay zone.
    bool IsParked() const;

    /// Puts this ability on the trigger queue.
    void Queue();

    /// The standard hit, from this card. Anything but a character in play is left alone, and so
    /// is everyone when the amount is not above 0.
    void Hit(Card* target, int amount, DamageType damageType);
    /// Heals from this card. Anything but a character in play is left alone.
    void RestoreLife(Card* target, int amount);
    /// Gives the own hero armour from this card.
    void GainArmor(int amount);

    /// The first of `candidates` that this ability can target, or null.
    Character* FirstTargetable(const std::vector<Creature*>& candidates) const;
    /// `candidate` if this ability can target it, else null.
    Character* IfTargetable(Character& candidate) const;

private:
    std::string QuotedName() const override { return std::string(ClassName()); }

    /// The card takes its abilities and effects with it when it dies. Null on a template.
    Card* _card = nullptr;
};

}  // namespace tarnwick
