#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick {

struct ScenarioResults {
    int passed = 0;
    /// One line for each failed scenario: where, what, and the scenario's name.
    std::vector<std::string> failures;
};

/// Runs every scenario of a file, each in a battle of its own.
ScenarioResults RunScenarioFile(const std::filesystem::path& path);

}  // namespace tarnwick
