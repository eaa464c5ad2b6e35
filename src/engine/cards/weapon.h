#pragma once

#include "engine/cards/card.h"

namespace tarnwick {

/// Gives its hero an attack, and wears out with use.
class Weapon : public Card {
public:
    using KindClass = Weapon;
    static constexpr bool IsKind(CardType kind) { return kind == CardType::Weapon; }

    Weapon() : Card(CardType::Weapon) {}

    /// Its hero neither strikes back nor is struck back, and reaches flyers.
    bool isRanged = false;
    int initialAttack = 0;
    /// With 0 or less the weapon never breaks.
    int initialDurability = 0;
    DamageType damageType{};
    WeaponType weaponType{};

    void Describe(Fields& fields) override;
    void InitialiseStats() override;
    std::string GetCardDescription() const override;

    bool IsEquipped() const;
    virtual int GetCurrentAttack() const { return _currentAttack; }
    void SetCurrentAttack(int newAttack);
    int GetCurrentDurability() const { return _currentDurability; }
    /// Never breaks the weapon, not even at 0.
    void SetCurrentDurability(int newDurability);

    /// One use. When it is the last, a weapon waiting in the delay zone takes this one's place.
    virtual void ReduceDuration(bool isCountering);

private:
    int _currentAttack = 0;
    int _currentDurability = 0;
};

/// A weapon that counter-attacks without wear.
class CounterNoUses : public Weapon {
public:
    void ReduceDuration(bool isCountering) override;
};

/// A weapon whose attack is its durability.
class EnduringHammer : public Weapon {
public:
    int GetCurrentAttack() const override { return GetCurrentDurability(); }
};

/// The monk's bare fists.
class QiFist : public Weapon {};

}  // namespace tarnwick
