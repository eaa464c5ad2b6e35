/*
 * Declares the call that registers the scripts of parked_cards.cpp.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddParkedCardClasses(RuleClasses& classes);

}  // namespace tarnwick
