/*
 * Declares the registration of abilities built around the hero's weapon.
 */
#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

void AddWeaponSpellClasses(RuleClasses& classes);

}  // namespace tarnwick
