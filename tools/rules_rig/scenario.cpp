/*
 * Runs the scenarios of a file and collects a line for each one that fails. For each scenario a
 * new stage is made and the file's own definitions are loaded into it, so nothing carries over
 * from the one before. Then the given part is arranged, the steps are performed, the expectations
 * are checked, and at last the error log is compared. A failure anywhere on this path is an
 * exception, which ends that scenario alone.
 */
#include "rules_rig/scenario.h"

#include <fmt/format.h>

#include "engine/battle/player.h"
#include "rules_rig/scenario_steps.h"
#include "rules_rig/zone_check.h"

namespace tarnwick {
namespace {

bool IsScenario(const Node& entry) {
    return entry.Find("name") != nullptr;
}

/// Loads the file's own cards and effects. A card that a field refers to may be written inline.
void LoadDefinitions(RulesTable& table, const Node& file) {
    // This must be set before the entries are read, since their fields may already hold inline
    // cards. Such a card is a Creature by default.
    table.catalog.AllowInline<Card>([&table](const Node& entry) -> Entity& {
        Fields fields(entry, table.catalog);
        return table.loader.ReadLooseCard(fields, "Creature");
    });
    for (const Node& entry : file.Items()) {
        if (IsScenario(entry)) continue;
        Fields fields(entry, table.catalog);
        if (const Node* effects = fields.Raw("effects")) {
            for (const Node& effect : effects->Items()) table.loader.AddEffect(effect);
        }
        if (const Node* cards = fields.Raw("cards")) {
            for (const Node& card : cards->Items()) table.loader.AddCard(card);
        }
        fields.RejectUnknown();
    }
    table.catalog.FinishLoading();
}

struct Scenario {
    std::string name;
    int seed = 1;
    /// A piece of each line that the error log must hold, in order.
    std::vector<std::string> errors;
    // These three point into the file's nodes and are read later, once the stage and its catalog
    // exist. The file must outlive the scenario.
    const Node* given = nullptr;
    const Node* when = nullptr;
    const Node* then = nullptr;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("seed", seed);
        fields("errors", errors);
        given = fields.Raw("given");
        when = fields.Raw("when");
        then = fields.Raw("then");
        if (!then || then->Members().empty())
            fields.Entry().Fail("checks nothing: it needs a then");
    }
};

void Play(const Scenario& scenario, Stage& stage) {
    const Node nothing;
    ArrangeGiven(stage, scenario.given ? *scenario.given : nothing);
    const std::vector<Node>& steps = (scenario.when ? *scenario.when : nothing).Items();
    // A scenario that begins by waiting watches the opening itself.
    if (steps.empty() || !steps.front().Find("wait")) stage.table.Settle();
    for (const Node& step : steps) PerformStep(stage, step);
    CheckThen(stage, *scenario.then);
    // In the menu there is no battle whose zones could be checked.
    if (stage.table.gc.GetGameState() != GameState::Menu) CheckZones(stage.table.gc);
}

void Run(const Node& file, const Node& entry) {
    Scenario scenario;
    // The scenario's outer fields refer to no cards, so an empty catalog is enough to read them.
    Catalog noTemplates;
    ReadValue(entry, noTemplates, scenario);

    std::vector<std::string> errors;
    Log log([&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    Stage stage(log, scenario.seed);
    LoadDefinitions(stage.table, file);
    Play(scenario, stage);

    const auto holds = [](const std::string& line, const std::string& piece) {
        return line.find(piece) != std::string::npos;
    };
    // Both lists must have the same length, and each line must contain its piece. A scenario
    // without errors therefore fails on any logged error, and one that expects an error fails if
    // none comes.
    if (!std::ranges::equal(errors, scenario.errors, holds)) {
        entry.Fail(fmt::format("the error log holds [{}]", fmt::join(errors, "; ")));
    }
}

}  // namespace

ScenarioResults RunScenarioFile(const std::filesystem::path& path) {
    ScenarioResults results;
    // This is outside the try block, so a file that cannot be read ends the whole call instead of
    // counting as a failed scenario.
    const Node file = Node::ReadFile(path);
    for (const Node& entry : file.Items()) {
        if (!IsScenario(entry)) continue;
        try {
            Run(file, entry);
            ++results.passed;
        } catch (const std::exception& failure) {
            results.failures.push_back(
                fmt::format("{} (in \"{}\")", failure.what(), entry.At("name").Text()));
        }
    }
    return results;
}

}  // namespace tarnwick
