/*
 * Declares the call that registers the area spells' ability scripts.
 */
#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

void AddAreaSpellClasses(RuleClasses& classes);

}  // namespace tarnwick
