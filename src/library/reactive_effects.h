/*
 * Declares one function over RuleClasses, which a forward declaration covers because it is passed
 * by reference.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddReactiveEffectClasses(RuleClasses& classes);

}  // namespace tarnwick
