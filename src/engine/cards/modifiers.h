#pragma once

#include "engine/cards/card_effect.h"

// The four families of status effects through which attack, damage and cost are worked out. They
// store no result, so a bonus comes and goes with its condition.

namespace tarnwick {

/// A hit on its way through the damage pipeline.
struct IncomingHit {
    DamageType damageType;
    /// What the steps before have left of it.
    int amount;
    /// May be null. For a weapon's blow it is the hero.
    Card* sourceCard;
    Character* targetCard;
    bool isCounterAttack;
};

/// Adds to the attack of its bearer.
class ModifyAttack : public EffectFamily<ModifyAttack, EffectKind::AttackModifier> {
public:
    int modifiedDamage = 0;

    void Describe(Fields& fields) override;
    virtual int GetModifiedAmount() const { return modifiedDamage; }
};

/// While its bearer is in play, changes the hits anywhere on the board that pass its filters.
class GlobalDamageModification
    : public EffectFamily<GlobalDamageModification, EffectKind::DamageModifier> {
public:
    DamageType damageType{};
    int damageModificationAmount = 0;
    /// Compared with the source's exact class: a `WolfPack` is no `Creature` here.
    CardType cardType = CardType::Any;
    /// Changes the hits that the bearer's side deals.
    bool affectsOwnCharactersDamage = false;
    /// Changes the hits that the bearer's side takes.
    bool affectsEnemyCharactersDamage = false;

    void Describe(Fields& fields) override;
    virtual int ModifiedDamageAmount(const IncomingHit& hit);

protected:
    virtual bool AppliesTo(const IncomingHit& hit) const;
};

/// Lessens the hits that its bearer takes.
class DamageReduction : public EffectFamily<DamageReduction, EffectKind::DamageReduction> {
public:
    DamageType damageType{};
    int damageReductionAmount = 0;

    void Describe(Fields& fields) override;
    virtual int ModifiedDamageAmount(const IncomingHit& hit);

protected:
    /// What a subclass asks of a hit besides its damage type.
    virtual bool AppliesTo(const IncomingHit& /*hit*/) const { return true; }
};

/// While its bearer is in play, changes what the cards of both sides cost.
class GlobalCostModification
    : public EffectFamily<GlobalCostModification, EffectKind::CostModifier> {
public:
    /// An override that lowers a cost keeps it at 0 or above.
    virtual int ModifiedCostAmount(const Card& /*card*/, int currentCost) const {
        return currentCost;
    }
};

}  // namespace tarnwick
