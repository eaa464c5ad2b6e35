#pragma once

#include "rules_rig/stage.h"

// The three parts of a scenario, as docs/scenarios.md describes them. Each throws a `ContentError`
// at the line that is wrong or does not hold.

namespace tarnwick {

void ArrangeGiven(Stage& stage, const Node& given);
void PerformStep(Stage& stage, const Node& step);
void CheckThen(Stage& stage, const Node& then);

}  // namespace tarnwick
