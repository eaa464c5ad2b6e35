/*
 * Registers creature abilities, most of which leave their timing to the card.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddCreatureArrivalClasses(RuleClasses& classes);

}  // namespace tarnwick
