#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

/// The active skills that deal damage or give armour, effects and mana.
void AddActiveSkillClasses(RuleClasses& classes);

}  // namespace tarnwick
