#pragma once

#include "engine/cards/character.h"

namespace tarnwick {

/// A side's hero. It is always in play, strikes with its weapon, and may wear armour.
class Hero : public Character {
public:
    using KindClass = Hero;
    static constexpr bool IsKind(CardType kind) { return kind == CardType::Hero; }

    Hero();

    int initialArmour = 0;
    /// By `HeroClass`; a class beyond the end has level 0.
    std::vector<int> classLevels;

    void Describe(Fields& fields) override;
    void OnCreationScript() override;
    void InitialiseStats() override;

    /// A hero without a picture of its own shows the player's portrait.
    std::string GetSprite() const override;
    std::string GetCardDescription() const override;
    int GetLevelForClass(HeroClass heroClass) const;

    bool IsInPlay() const override { return true; }
    int GetCurrentAttack() const override;
    DamageType GetBlowType() const override;
    bool FightsAtRange() const override;
    bool CanAttackThisTurn() const override;
    bool CanBeAttackedBy(const Character& attacker) const override;

    int GetCurrentArmor() const { return _currentArmour; }
    void AddArmor(Card* card, int amount, CardEffect* cardEffect = nullptr);
    /// Removes at most what there is.
    void RemoveArmor(Card* card, int amount, CardEffect* cardEffect = nullptr);

private:
    Weapon* EquippedWeapon() const;
    void SufferHit(const IncomingHit& hit, CardEffect* cardEffect) override;
    void OnPlayerTurnReady(const PlayerTurnReadyEvent& turn);

    int _currentArmour = 0;
};

}  // namespace tarnwick
