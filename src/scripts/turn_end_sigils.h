#pragma once

namespace tarnwick {

struct RuleClasses;

/// Adds the sigils that act at the end of your turn.
void AddTurnEndSigilClasses(RuleClasses& classes);

}  // namespace tarnwick
