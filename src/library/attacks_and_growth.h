/*
 * Registers abilities granting extra attacks or raising attack, life and durability.
 */
#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

void AddAttackAndGrowthClasses(RuleClasses& classes);

}  // namespace tarnwick
