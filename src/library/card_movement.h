/*
 * Declares the card movement registration call; the forward-declared RuleClasses suffices for a
 * reference parameter.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddCardMovementClasses(RuleClasses& classes);

}  // namespace tarnwick
