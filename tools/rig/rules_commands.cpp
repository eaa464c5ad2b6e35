/*
 * Two commands that run the rules: one plays scenario files and counts passes and failures, the
 * other fights seeded random battles and reports their tally. Both take the arguments they know
 * and reject the rest before they report.
 */
#include <fmt/core.h>

#include "app/folders.h"
#include "platform/base/lists.h"
#include "rig/commands.h"
#include "rules_rig/random_battles.h"
#include "rules_rig/scenario.h"

namespace tarnwick {

Report RunScenarios(Arguments& arguments, Log& log) {
    int passed = 0;
    int failed = 0;
    while (const auto file = arguments.TakeWord()) {
        const ScenarioResults results = RunScenarioFile(*file);
        for (const std::string& failure : results.failures) log.Error(failure);
        passed += results.passed;
        failed += Count(results.failures);
    }
    arguments.RejectRest();
    // This also catches files that hold no scenarios, which would otherwise look like a run
    // without failures.
    if (passed + failed == 0) throw UsageError("there is no scenario to run");
    return Report().Add("passed", passed).Add("failed", failed);
}

Report RunBattles(Arguments& arguments, Log& log) {
    const int count = arguments.TakeNumber("--count", 1000);
    const int seed = arguments.TakeNumber("--seed", 1);
    arguments.RejectRest();

    ContentFiles content(DefaultContentFolder());
    const BattleTally tally = FightRandomBattles(content, log, count, seed);
    // The digest goes in as text of 16 hexadecimal digits with leading zeros, so 255 reads
    // 00000000000000ff.
    return Report()
        .Add("battles", tally.battles)
        .Add("actions", tally.actions)
        .Add("seconds", tally.seconds)
        .Add("errors", log.ErrorCount())
        .Add("unfinished", tally.unfinished)
        .Add("digest", fmt::format("{:016x}", tally.digest));
}

}  // namespace tarnwick
