/*
 * Registers by name the abilities whose damage can reach several characters.
 */
#pragma once

#include "library/vocabulary.h"

namespace tarnwick {

void AddAreaDamageClasses(RuleClasses& classes);

}  // namespace tarnwick
