/*
 * Chooses the folder for saved games from the environment, and claims it for one running copy by a
 * lock held through an open handle on the folder.
 */
#include "platform/services/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <cstdlib>
#include <system_error>

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

// An unset, empty or relative value counts as absent, so the next choice is tried: with
// XDG_DATA_HOME=saves and HOME=/home/player, the data goes to /home/player/.local/share/tarnwick.
std::optional<fs::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

}  // namespace

fs::path DefaultDataFolder() {
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME")) return *data / "tarnwick";
    if (const auto home = FolderFromEnvironment("HOME")) return *home / ".local/share/tarnwick";
    throw DataFolderError("There is no home folder for saved games. Name one with --data-dir.");
}

DataFolderLock::DataFolderLock(const fs::path& folder, Log& log) {
    try {
        fs::create_directories(folder);
        // The lock is on the folder itself, so it needs no writing and leaves nothing behind.
        if (_folder.emplace(folder, O_RDONLY | O_DIRECTORY).TryLock()) return;
    } catch (const std::system_error& failure) {
        // A system error ends in a log line and a finished object without a claim; only a lock
        // refused by `TryLock` reaches the throw below.
        log.Error(fmt::format("The data folder {} cannot be claimed: {}", folder.string(),
                              failure.code().message()));
        return;
    }
    throw DataFolderError(
        fmt::format("Tarnwick Cards is already running with the data folder {}. Close that copy "
                    "first, or name another folder with --data-dir.",
                    folder.string()));
}

}  // namespace tarnwick
