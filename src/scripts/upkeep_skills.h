#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

/// The passive skills that answer healing, the start of a turn and curses in a hand.
void AddUpkeepSkillClasses(RuleClasses& classes);

}  // namespace tarnwick
