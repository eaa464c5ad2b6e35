/*
 * Runs each YAML file under tests/scenarios as a test of its own and reports every failed scenario
 * in it.
 */
#include <gtest/gtest.h>

#include "platform/content/content_files.h"
#include "rules_rig/scenario.h"

namespace tarnwick {
namespace {

class Scenarios : public testing::TestWithParam<std::filesystem::path> {};

TEST_P(Scenarios, Hold) {
    const ScenarioResults results = RunScenarioFile(GetParam());
    for (const std::string& failure : results.failures) ADD_FAILURE() << failure;
    // A file in which nothing passes, even an empty one, must not count as a success.
    EXPECT_GT(results.passed, 0);
}

INSTANTIATE_TEST_SUITE_P(, Scenarios, testing::ValuesIn(YamlFilesIn("tests/scenarios")),
                         [](const auto& file) {
                             // Names each test after its folder and file, so rules/draw.yaml would
                             // become rules_draw.
                             return file.param.parent_path().filename().string() + "_" +
                                    file.param.stem().string();
                         });

}  // namespace
}  // namespace tarnwick
