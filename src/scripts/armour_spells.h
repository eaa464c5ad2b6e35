/*
 * Declares the call that registers the armour spells' ability scripts.
 */
#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

void AddArmourSpellClasses(RuleClasses& classes);

}  // namespace tarnwick
