#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tarnwick {

/// A file that lines are added to and that stays small. When it is full it becomes `<name>.old`,
/// in place of the last such file, and a new one is begun.
class LineFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 256 * 1024;

    explicit LineFile(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes)
        : _file(std::move(file)), _maxBytes(maxBytes) {}

    /// Adds exactly one line: line breaks in it become spaces, and what no file could hold is cut
    /// off. A line that cannot be written is dropped, because no log is worth stopping the game.
    void Append(std::string_view text) const;

private:
    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
};

}  // namespace tarnwick
