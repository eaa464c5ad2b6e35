/*
 * Registers creature scripts that answer summons, attacks and damage.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddCreatureReactionClasses(RuleClasses& classes);

}  // namespace tarnwick
