/*
 * Declares the call that registers the weapon scripts with their triggers.
 */
#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

void AddWeaponScriptClasses(RuleClasses& classes);

}  // namespace tarnwick
