/*
 * Prints lines to standard error, marking only errors, and counts an error before the sink
 * receives it.
 */
#include "platform/base/log.h"

#include <fmt/core.h>

namespace tarnwick {

void Log::ToConsole(Level level, std::string_view line) {
    if (level == Level::Debug) return;
    fmt::print(stderr, "{}{}\n", level == Level::Error ? "error: " : "", line);
}

void Log::Error(std::string_view line) {
    ++_errorCount;
    _sink(Level::Error, line);
}

}  // namespace tarnwick
