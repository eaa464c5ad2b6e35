#pragma once

#include "platform/content/fields.h"

// How far the numbers that content writes on cards and abilities may go: well past the cost
// curve, and small enough that what a long battle adds up stays far from overflowing.

namespace tarnwick {

inline constexpr Range kManaCostRange{0, 20};
inline constexpr Range kAttackRange{0, 99};
inline constexpr Range kLifeRange{1, 999};
inline constexpr Range kArmourRange{0, 999};
/// 0 for a weapon that never breaks, which counts on below it.
inline constexpr Range kDurabilityRange{-1, 99};
/// The turns of a sigil or the uses of a skill; -1 for no end.
inline constexpr Range kTurnsOrEndlessRange{-1, 99};
/// The turns of a status effect; 0 for ever.
inline constexpr Range kEffectTurnsRange{0, 99};
/// What one ability deals, heals, grants as armour, draws, discards or summons at a time.
inline constexpr Range kAmountRange{0, 99};
/// What one ability adds to attack, life, durability or mana, or takes away below 0.
inline constexpr Range kChangeRange{-99, 99};

}  // namespace tarnwick
