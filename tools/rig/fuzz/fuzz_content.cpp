/*
 * Copies the default content to a temporary folder named after the process, then in each run
 * spoils one YAML file there, starts a game on the folder and writes the file back, so that damage
 * does not pile up from run to run. One generator picks the file, the change and the taps, so
 * adding a draw anywhere shifts what a given seed replays. A refusal that names its place is only
 * counted; other exceptions and logged errors become the run's problem.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/content/node.h"
#include "rig/fuzz/fuzz.h"
#include "rig/fuzz/mutations.h"

// Spoils one content file at a time, as a slip of the editor would, and starts the game on it. The
// game must either refuse with a fault that says where it lies, or start and play.

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ostringstream text;
    // Binary here and in WriteAll, so that the original goes back byte for byte.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void WriteAll(const fs::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the game opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::vector<fs::path> ContentFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorted, the same draw picks the same file.
    std::ranges::sort(files);
    return files;
}

struct Outcome {
    bool refused = false;
    std::optional<std::string> problem;
};

/// Whether the fault reads "file:line: ...", for a file of the content.
bool NamesAPlace(std::string_view fault, const fs::path& content) {
    const std::string folder = content.string() + "/";
    if (!fault.starts_with(folder)) return false;
    const std::size_t yaml = fault.find(".yaml:");
    // Six is the length of ".yaml:", so this looks at the character after the colon: "a.yaml:12:
    // ..." passes on its "1".
    return yaml != std::string_view::npos &&
           std::isdigit(static_cast<unsigned char>(fault[yaml + 6]));
}

Outcome StartOn(const fs::path& content, Random& chance) {
    std::vector<std::string> errors;
    Log log([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    Outcome outcome;
    try {
        Driver driver(log, {.contentFolder = content});
        driver.StartUp();
        TapAbout(driver, chance, 10);
    } catch (const ContentError& fault) {
        outcome.refused = true;
        if (!NamesAPlace(fault.what(), content)) {
            errors.push_back(fmt::format("the fault does not say where it is: {}", fault.what()));
        }
    } catch (const std::exception& fault) {
        errors.push_back(fmt::format("not a content fault: {}", fault.what()));
    }
    // An error logged before a refusal comes first in the list, so such a run is counted as
    // refused and still has a problem.
    if (!errors.empty()) outcome.problem = errors.front();
    return outcome;
}

}  // namespace

Report FuzzContent(int runs, std::uint64_t seed, Log& log) {
    const fs::path content = fs::temp_directory_path() / fmt::format("tarnwick-fuzz-{}", getpid());
    // Process ids come round again, and the copy below would throw on files that an earlier
    // process left here.
    fs::remove_all(content);
    fs::copy(DefaultContentFolder(), content, fs::copy_options::recursive);
    const std::vector<fs::path> files = ContentFilesIn(content);

    Random chance(seed);
    int refused = 0;
    std::vector<std::string> problems;
    for (int run = 0; run < runs; ++run) {
        const fs::path& file = chance.Pick(files);
        const std::string original = ReadAll(file);
        const std::string spoiled = MutateLines(original, chance);
        WriteAll(file, spoiled);
        const Outcome outcome = StartOn(content, chance);
        refused += outcome.refused ? 1 : 0;
        if (outcome.problem) {
            problems.push_back(fmt::format("run {}, {}: {}", run,
                                           fs::relative(file, content).string(), *outcome.problem));
            log.Info(problems.back());
        }
        WriteAll(file, original);
    }
    fs::remove_all(content);
    return Report()
        .Add("runs", runs)
        .Add("refused", refused)
        .Add("problems", problems)
        .FailIf(!problems.empty());
}

}  // namespace tarnwick
