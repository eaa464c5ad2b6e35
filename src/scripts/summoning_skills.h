#pragma once

#include "engine/content/rule_classes.h"

namespace tarnwick {

/// The active skills that summon creatures and move cards out of the discard pile.
void AddSummoningSkillClasses(RuleClasses& classes);

}  // namespace tarnwick
