/*
 * Declares the function that registers the destroying abilities.
 */
#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

void AddDestroyingClasses(RuleClasses& classes);

}  // namespace tarnwick
