/*
 * Keeps a log of single lines within a byte limit, renaming the file to `.old` when the next line
 * would not fit.
 */
#include "platform/services/line_file.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace tarnwick {

namespace fs = std::filesystem;

void LineFile::Append(std::string_view text) const {
    // One byte is kept back for the line break.
    std::string line(text.substr(0, _maxBytes - 1));
    std::ranges::replace(line, '\n', ' ');
    line += '\n';

    std::error_code failure;
    const std::uintmax_t size = fs::file_size(_file, failure);
    if (!failure && size + line.size() > _maxBytes) {
        fs::rename(_file, _file.string() + ".old", failure);
        if (failure) return;
    }
    std::ofstream(_file, std::ios::binary | std::ios::app) << line;
}

}  // namespace tarnwick
