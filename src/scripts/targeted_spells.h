/*
 * Declares the call that adds the targeted spell classes to a RuleClasses.
 */
#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

void AddTargetedSpellClasses(RuleClasses& classes);

}  // namespace tarnwick
