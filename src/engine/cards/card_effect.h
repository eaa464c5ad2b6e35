#pragma once

#include <string>

#include "engine/cards/ability.h"

namespace tarnwick {

/// The families of status effects that the core rules look for.
enum class EffectKind {
    Other,
    Guard,
    Flying,
    Shield,
    Silenced,
    Unattackable,
    PreventAttack,
    ImmunityOneShot,
    ImmunityPermanent,
    AttackModifier,
    DamageModifier,
    DamageReduction,
    CostModifier,
};

/// A status effect: an ability that a card bears for some turns, or until something removes it.
class CardEffect : public Ability {
public:
    static constexpr std::string_view kContentKind = "effect";
    using KindClass = CardEffect;

    /// Identifies the template, and is the stem of its translation key.
    std::string name;
    std::string description;
    /// The turn starts of the applying player that it lasts; 0 or less for ever.
    int initialDuration = 0;

    // Set when the effect is applied.
    int currentDuration = 0;
    /// The card whose ability applied it.
    Handle<Card> originatingCard;
    Handle<Player> playerTurnEffectCreated;
    const CardEffect* templateEffect = nullptr;

    EffectKind Kind() const { return _kind; }

    void Describe(Fields& fields) override;
    /// The translated text, with the turns that are left.
    std::string GetDescription() const;

protected:
    explicit CardEffect(EffectKind kind = EffectKind::Other) : _kind(kind) {}

    /// An override must call this one, which starts the countdown.
    void OtherStartItems() override;
    /// The chosen target, if there is one, and then the bearer.
    Targets CalculateTargets(Character* target) override;

    void RemoveFromBearer();

private:
    std::string QuotedName() const override;
    void ReduceDuration(const BeforeTurnStartedEvent& turn);

    EffectKind _kind;
};

/// The base of the class `Head`, which founds a family that the core rules look for.
template <class Head, EffectKind FamilyKind>
class EffectFamily : public CardEffect {
public:
    using KindClass = Head;
    static constexpr bool IsKind(EffectKind kind) { return kind == FamilyKind; }

protected:
    EffectFamily() : CardEffect(FamilyKind) {}
};

}  // namespace tarnwick
