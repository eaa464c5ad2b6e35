#pragma once

#include <string>

#include "engine/core/base_game_system.h"

namespace tarnwick {

/// The one way in which the game reports how it is used.
class AnalyticsControl : public BaseGameSystem {
public:
    static constexpr const char* kLoginEvent = "login";

    /// Sends the name, with underscores for its spaces, to every back end; not in test mode.
    void LogEvent(const std::string& eventName);
};

}  // namespace tarnwick
