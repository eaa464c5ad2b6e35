#pragma once

namespace tarnwick {

struct RuleClasses;

/// Adds the sigils that answer summons, attacks, deaths, weapons and spells.
void AddReactionSigilClasses(RuleClasses& classes);

}  // namespace tarnwick
