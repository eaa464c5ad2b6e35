/*
 * Declares the card draw registration call, which takes RuleClasses by reference, so a forward
 * declaration suffices.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddCardDrawClasses(RuleClasses& classes);

}  // namespace tarnwick
