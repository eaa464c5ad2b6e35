/*
 * Declares the cleansing registration call, for which the forward-declared RuleClasses is enough.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddCleansingClasses(RuleClasses& classes);

}  // namespace tarnwick
