#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

/// The passive skills that answer creatures as they arrive, fight and die.
void AddCreatureSkillClasses(RuleClasses& classes);

}  // namespace tarnwick
