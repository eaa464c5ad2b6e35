#pragma once

#include <filesystem>

namespace tarnwick {

// Both are fixed when the game is built, so that it runs from any working directory.
std::filesystem::path DefaultContentFolder();
std::filesystem::path AssetFolder();

}  // namespace tarnwick
