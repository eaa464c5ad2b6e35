#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

/// The passive skills that reward spells and the use of the delay zone.
void AddSpellSkillClasses(RuleClasses& classes);

}  // namespace tarnwick
