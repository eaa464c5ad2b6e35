/*
 * Reads the fuzz command's words and hands over to the fuzzer they name, and supplies the random
 * tapping used on what was loaded.
 */
#include "rig/fuzz/fuzz.h"

#include "rig/commands.h"

namespace tarnwick {

void TapAbout(Driver& driver, Random& chance, int taps) {
    for (; taps > 0 && !driver.game.HasQuit(); --taps) {
        // Asked for afresh each round, since the last tap may have changed what is within reach.
        std::vector<Driver::Target> targets = driver.LiveTargets();
        std::erase_if(targets, [](const Driver::Target& target) {
            return target.object->name == "Quit" || target.object->name == "Home";
        });
        // Ends early, with taps left over, once only ways out remain.
        if (targets.empty()) return;
        driver.Tap(chance.Pick(targets).point);
        driver.Wait(chance.Range(0.0F, 1.5F));
    }
}

Report RunFuzz(Arguments& arguments, Log& log) {
    const std::optional<std::string> target = arguments.TakeWord();
    const std::uint64_t seed = arguments.TakeNumber("--seed", 1);
    const int runs = arguments.TakeNumber("--runs", 100);
    arguments.RejectRest();
    if (target == "saves") return FuzzSaves(runs, seed, log);
    if (target == "content") return FuzzContent(runs, seed, log);
    throw UsageError("fuzz needs \"saves\" or \"content\"");
}

}  // namespace tarnwick
