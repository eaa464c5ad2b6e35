#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/services/open_file.h"

namespace tarnwick {

/// The game has no data folder that it may use. The text is meant for the player.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `tarnwick` in `$XDG_DATA_HOME`, or else in `~/.local/share`.
std::filesystem::path DefaultDataFolder();

/// Makes the data folder and, while it lives, keeps other copies of the game out of it: each would
/// overwrite the other's saves.
class DataFolderLock {
public:
    /// Throws a `DataFolderError` when another copy has the folder. A folder that cannot be made
    /// or locked does not stop the game: the player is told when a save fails.
    DataFolderLock(const std::filesystem::path& folder, Log& log);

private:
    std::optional<OpenFile> _folder;
};

}  // namespace tarnwick
