/*
 * Declares the function that registers the refill abilities with the rules.
 */
#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

void AddRefillClasses(RuleClasses& classes);

}  // namespace tarnwick
