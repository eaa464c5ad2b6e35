#pragma once

#include "engine/cards/card.h"

namespace tarnwick {

struct IncomingHit;

/// The circumstances of a hit that is not a plain one.
struct HitDetails {
    /// The status effect that causes it.
    CardEffect* cardEffect = nullptr;
    /// The caller checks for death later, so that both blows of a fight land first.
    bool delayedDeath = false;
    bool isCounterAttack = false;
};

/// A card with attack and life: a hero or a creature.
class Character : public Card {
public:
    using KindClass = Character;
    static constexpr bool IsKind(CardType kind) {
        return kind == CardType::Hero || kind == CardType::Creature;
    }

    int initialAttack = 0;
    int initialLife = 0;
    DamageType attackDamageType{};
    std::vector<Race> race;

    void Describe(Fields& fields) override;
    void OnCreationScript() override;
    void InitialiseStats() override;

    virtual bool IsInPlay() const = 0;
    bool HasRace(Race raceToCheck) const { return Contains(race, raceToCheck); }

    virtual int GetCurrentAttack() const;
    /// The attack that the views show: 0 while the character is kept from attacking.
    int GetCurrentAttackWithPrevention() const;
    /// The attack before status effects.
    int GetUnmodifiedCurrentAttack() const { return _currentAttack; }
    void SetCurrentAttack(int newAmount);
    /// The damage type of its blows.
    virtual DamageType GetBlowType() const { return attackDamageType; }
    /// Whether it is a hero with a ranged weapon.
    virtual bool FightsAtRange() const { return false; }

    int GetAttacksRemainingThisTurn() const { return _attacksRemainingThisTurn; }
    void SetAttacksRemainingThisTurn(int attacks) { _attacksRemainingThisTurn = attacks; }
    virtual bool CanAttackThisTurn() const;
    virtual bool CanBeAttackedBy(const Character& attacker) const;

    int GetCurrentLife() const { return _currentLife; }
    /// During a battle, a life of 0 or less destroys the character.
    void SetCurrentLife(int newLife);
    int GetMaxLife() const { return _maxLife; }
    /// Leaves the current life as it is.
    void SetMaxLife(int newMaxLife);

    /// The damage pipeline: shields, immunities, modifiers, reductions, armour, life and death.
    /// `card` is the source, and may be null. An amount of 0 does nothing at all.
    void TakeDamageFrom(Card* card, int amount, DamageType damageType, HitDetails details = {});
    /// Takes life past shields, immunities, modifiers and armour.
    void ReduceLifeFrom(Card* card, int amount, CardEffect* cardEffect = nullptr);
    /// Heals, up to the maximum life.
    void RestoreLifeFrom(Card* card, int amount, CardEffect* cardEffect = nullptr);
    void CheckDeath();

    /// Notes that the character is being destroyed. False when that has happened already since
    /// its life last fell to 0.
    bool MarkFallen();

protected:
    using Card::Card;

    int AttackBonus() const;
    /// The translated races, separated by commas.
    std::string RacesText() const;
    /// Takes a hit that has passed the modifiers off the character's life.
    virtual void SufferHit(const IncomingHit& hit, CardEffect* cardEffect);
    void StoreLife(int life);

private:
    void OnTurnStarted(const TurnStartedEvent& turn);
    bool UseUpShield();
    bool ResistByImmunity(DamageType damageType);
    void ApplyModifiers(IncomingHit& hit);

    int _currentAttack = 0;
    int _currentLife = 0;
    int _maxLife = 0;
    int _attacksRemainingThisTurn = 0;
    bool _fallen = false;
};

/// The card as a character, if it is one and is in play; else null.
Character* AsCharacterInPlay(Card* card);

}  // namespace tarnwick
