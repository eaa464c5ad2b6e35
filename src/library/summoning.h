/*
 * Declares the registration function for summoning abilities; RuleClasses needs only a forward
 * declaration.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddSummoningClasses(RuleClasses& classes);

}  // namespace tarnwick
