#pragma once

namespace tarnwick {

struct RuleClasses;

/// Adds the set-ups of the Gauntlet's bosses, and the taunting enemy.
void AddBattleAdjustmentClasses(RuleClasses& classes);

}  // namespace tarnwick
