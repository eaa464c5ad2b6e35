#pragma once

namespace tarnwick {

struct RuleClasses;

/// Adds the sigils that make your spells and creatures stronger or cheaper.
void AddAmplificationSigilClasses(RuleClasses& classes);

}  // namespace tarnwick
