#pragma once

namespace tarnwick {

/// A service: what the command line switched on. Both are off in play.
struct DeveloperSwitches {
    bool testMode = false;
    bool aiOnly = false;
};

}  // namespace tarnwick
