#pragma once

#include <string>
#include <vector>

#include "platform/base/log.h"

namespace tarnwick {

/// A log that keeps its error lines for the test to look at.
struct RecordingLog : Log {
    RecordingLog()
        : Log([this](Level level, std::string_view line) {
              if (level == Level::Error) errors.emplace_back(line);
          }) {}

    std::vector<std::string> errors;
};

}  // namespace tarnwick
