#pragma once

#include "platform/base/arguments.h"
#include "platform/base/log.h"
#include "rig/report.h"

namespace tarnwick {

// Each command takes its own arguments and refuses the rest before it sets to work.
Report RunCheck(Arguments& arguments, Log& log);
Report RunScenarios(Arguments& arguments, Log& log);
Report RunBattles(Arguments& arguments, Log& log);
Report RunTour(Arguments& arguments, Log& log);

}  // namespace tarnwick
