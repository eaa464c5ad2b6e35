/*
 * Registers armour-giving abilities by name; RuleClasses is only forward-declared here.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddArmourClasses(RuleClasses& classes);

}  // namespace tarnwick
