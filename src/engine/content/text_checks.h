#pragma once

#include "engine/cards/card.h"
#include "platform/content/fields.h"

// Refusals of cards whose texts say what their abilities do not do.

namespace tarnwick {

/// Once all content is read, fails at the card's text when it names a damage type, as in "Fire
/// damage", that none of its abilities deals. A card whose abilities hold no damage type at all
/// deals the one that its scripts choose, and passes.
void ExpectDamageTypesDealt(Fields& fields, const Card& card);

}  // namespace tarnwick
