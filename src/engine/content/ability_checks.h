#pragma once

#include "engine/content/rule_classes.h"

// Refusals of abilities that could never work as they are authored. Each fails at `where`.

namespace tarnwick {

void CheckTrigger(const Ability& ability, const ClassNeeds& needs, const Node& where);
void CheckAbilityOnCard(const Ability& ability, const ClassNeeds& needs, const Card& card,
                        const Node& where);

}  // namespace tarnwick
