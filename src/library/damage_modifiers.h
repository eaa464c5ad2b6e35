/*
 * Declares the entry point that registers damage modifier classes in `RuleClasses`.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddDamageModifierClasses(RuleClasses& classes);

}  // namespace tarnwick
