#pragma once

#include "engine/core/forward.h"

// What a human may do with a card. The battle view's input and the test players both ask here.

namespace tarnwick {

/// Whether the card can be played now without choosing a target.
bool CanPlayUnaimed(const Card& card);

/// Whether the card can attack now, or be played now at a target.
bool CanAim(const Card& card);

/// Whether `source`, being aimed, may land on `target`.
bool CanAimAt(const Card& source, const Card& target);

}  // namespace tarnwick
