#pragma once

#include "platform/base/arguments.h"
#include "platform/base/log.h"
#include "rig/report.h"

namespace tarnwick {

struct GameSettings;

/// Takes "--seed" and "--data-dir". Without a folder nothing reaches the disk.
GameSettings TakeGameSettings(Arguments& arguments);

// Each command takes its own arguments and refuses the rest before it sets to work.
Report RunCheck(Arguments& arguments, Log& log);
Report RunScenarios(Arguments& arguments, Log& log);
Report RunBattles(Arguments& arguments, Log& log);
Report RunBot(Arguments& arguments, Log& log);
Report RunMonkey(Arguments& arguments, Log& log);
Report RunCrash(Arguments& arguments, Log& log);
Report RunFuzz(Arguments& arguments, Log& log);
Report RunTour(Arguments& arguments, Log& log);
Report RunFrames(Arguments& arguments, Log& log);
Report RunSoak(Arguments& arguments, Log& log);

}  // namespace tarnwick
