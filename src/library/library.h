#pragma once

namespace tarnwick {

struct RuleClasses;

/// Adds every family of status effects and generic abilities.
void AddLibraryClasses(RuleClasses& classes);

}  // namespace tarnwick
