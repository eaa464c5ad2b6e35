#pragma once

namespace tarnwick {

struct RuleClasses;

/// Adds the sigils that answer a hero's counter-attack.
void AddCounterSigilClasses(RuleClasses& classes);

}  // namespace tarnwick
