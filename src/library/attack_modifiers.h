/*
 * Registers conditional and scaling attack bonuses under effects, not abilities.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddAttackModifierClasses(RuleClasses& classes);

}  // namespace tarnwick
