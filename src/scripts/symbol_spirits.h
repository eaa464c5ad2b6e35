/*
 * Declares the symbol spirits' registration; the reference needs only a forward declaration.
 */
#pragma once

namespace tarnwick {

struct RuleClasses;

void AddSymbolSpiritClasses(RuleClasses& classes);

}  // namespace tarnwick
