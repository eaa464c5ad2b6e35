#pragma once

namespace tarnwick {

struct RuleClasses;

/// Adds the hydra's body, heads and skills, and the troll's skill.
void AddBossClasses(RuleClasses& classes);

}  // namespace tarnwick
