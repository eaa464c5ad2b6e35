/*
 * Declares the function that registers the damage reaction classes.
 */
#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

void AddDamageReactionClasses(RuleClasses& classes);

}  // namespace tarnwick
