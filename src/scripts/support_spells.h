/*
 * Declares the call that registers the support spells' ability classes.
 */
#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

void AddSupportSpellClasses(RuleClasses& classes);

}  // namespace tarnwick
