#pragma once

#include "engine/cards/card_effect.h"

// Markers are status effects that do nothing themselves: the rules look for them.

namespace tarnwick {

/// While a creature with it is in play, that creature's hero cannot be attacked.
class Guard : public EffectFamily<Guard, EffectKind::Guard> {};

/// Only flyers and heroes with a ranged weapon can attack the bearer.
class Flying : public EffectFamily<Flying, EffectKind::Flying> {};

/// Takes the next hit, and is used up by it.
class Shield : public EffectFamily<Shield, EffectKind::Shield> {};

/// On a hero: its player cannot cast creatures or spells.
class Silenced : public EffectFamily<Silenced, EffectKind::Silenced> {};

/// The bearer can be neither attacked nor counter-attacked.
class Unattackable : public EffectFamily<Unattackable, EffectKind::Unattackable> {};

/// The bearer neither attacks nor counter-attacks.
class PreventAttack : public EffectFamily<PreventAttack, EffectKind::PreventAttack> {};

/// Takes the next hit of its damage type, and is used up by it.
class DamageImmunityOneShot
    : public EffectFamily<DamageImmunityOneShot, EffectKind::ImmunityOneShot> {
public:
    DamageType damageType{};

    void Describe(Fields& fields) override;
};

/// Takes every hit of its damage type.
class DamageImmunityPermanent
    : public EffectFamily<DamageImmunityPermanent, EffectKind::ImmunityPermanent> {
public:
    DamageType damageType{};

    void Describe(Fields& fields) override;
};

}  // namespace tarnwick
