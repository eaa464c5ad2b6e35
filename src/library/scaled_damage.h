/*
 * Declares the function that registers the scaled damage abilities with the rules.
 */
#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

void AddScaledDamageClasses(RuleClasses& classes);

}  // namespace tarnwick
