#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

namespace tarnwick {

/// What a shell command prints. Throws when it fails.
inline std::string OutputOf(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot run " + command);
    std::string output;
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    if (pclose(pipe) != 0) throw std::runtime_error("Failed: " + command);
    return output;
}

}  // namespace tarnwick
