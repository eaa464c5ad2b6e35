/*
 * Declares the registration of equipping abilities; a forward declaration suffices for the
 * reference.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddEquippingClasses(RuleClasses& classes);

}  // namespace tarnwick
