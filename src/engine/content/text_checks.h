#pragma once

#include <functional>
#include <vector>

#include "engine/cards/card.h"
#include "platform/content/fields.h"

// Refusals of cards whose texts say what their abilities do not do.

namespace tarnwick {

/// The damage types that an ability or an effect deals or answers to by its rule, whatever its
/// fields hold.
using FixedDamageTypes = std::function<std::vector<DamageType>(const Quotable&)>;

/// Once all content is read, fails at the card's text when it names a damage type, as in "Fire
/// damage", that none of its abilities deals or answers to: through a field of theirs, of an
/// effect that they put on or of a card that they make, or by their rule.
void ExpectDamageTypesDealt(Fields& fields, const Card& card, FixedDamageTypes fixedTypesOf);

}  // namespace tarnwick
