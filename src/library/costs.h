/*
 * Declares the cost registration call; RuleClasses is passed by reference and needs no definition
 * here.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddCostClasses(RuleClasses& classes);

}  // namespace tarnwick
