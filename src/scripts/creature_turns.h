/*
 * Declares the call that registers the creature scripts of creature_turns.cpp.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddCreatureTurnClasses(RuleClasses& classes);

}  // namespace tarnwick
