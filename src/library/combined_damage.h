/*
 * Declares the combined damage registration call and takes its types from the vocabulary header.
 */
#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

void AddCombinedDamageClasses(RuleClasses& classes);

}  // namespace tarnwick
