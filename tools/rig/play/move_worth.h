#pragma once

#include "engine/battle/move.h"

// How a sensible player sizes a move up, by what the cards show. Worth is counted in points of
// attack and life, of which one mana buys about two; a move that is worth nothing is not made.
// None of these takes a pass.

namespace tarnwick {

bool IsAttack(const Move& move);
/// Life and armour.
int Toughness(const Character& character);

/// The damage to the enemy hero that the move can be counted on for.
int DamageToHero(const Move& move);
bool KillsOwnHero(const Move& move);

float WorthOfPlay(const Move& move);
float WorthOfAttack(const Move& move);

}  // namespace tarnwick
