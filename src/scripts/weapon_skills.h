#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

/// The passive skills that reward the hero's blows and its weapons.
void AddWeaponSkillClasses(RuleClasses& classes);

}  // namespace tarnwick
