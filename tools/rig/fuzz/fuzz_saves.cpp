#include <fmt/core.h>

#include "gauntlet/run/rogue_like_saved_progress.h"
#include "meta/saving/slot_records.h"
#include "meta/saving/string_util.h"
#include "rig/bots/bot.h"
#include "rig/fuzz/fuzz.h"
#include "rig/fuzz/mutations.h"
#include "rig/play/gauntlet.h"
#include "rig/play/menus.h"

// Spoils each saved record in many ways and comes back to it as a player would: the game must take
// it or keep it aside whole, say so, and go on.

namespace tarnwick {
namespace {

/// A record that a mode keeps under one key, and how to come back to it from the title screen.
struct SavedRecord {
    std::string name;
    bool (*play)(Bot&);
    std::string key;
    void (*open)(Driver&);
    /// What a bot's play left there, which every spoiled text starts from.
    std::string played;
};

void OpenSlot(Driver& driver) {
    OpenMode(driver, "Campaign");
    driver.Tap("Slots/Panel/Play");
}

/// A run under way, whose map is loaded with it; a finished run's is not.
bool BeginGauntletRun(Bot& bot) {
    OpenMode(bot, "Gauntlet");
    StartRun(bot);
    GoToMap(bot);
    return true;
}

std::vector<SavedRecord> Records() {
    return {
        {"campaign", PlayCampaign, "save0", OpenSlot},
        {"arena", PlayArena, "arenaSave", [](Driver& driver) { OpenMode(driver, "Arena"); }},
        {"puzzles", PlayPuzzles, "puzzlesSave",
         [](Driver& driver) { OpenMode(driver, "Puzzles"); }},
        {"gauntlet", PlayGauntlet, "rogueLikeSave",
         [](Driver& driver) { OpenMode(driver, "Gauntlet"); }},
        {"gauntlet run", BeginGauntletRun, "rogueLikeSave",
         [](Driver& driver) { OpenMode(driver, "Gauntlet"); }},
    };
}

void PlayForRecords(std::vector<SavedRecord>& records) {
    Log quiet([](Log::Level, std::string_view) {});
    for (SavedRecord& record : records) {
        Bot bot(quiet);
        bot.StartUp();
        record.play(bot);
        record.played = bot.Service<Preferences>().GetString(record.key);
        if (record.played.empty())
            throw std::runtime_error("the " + record.name + " bot saved nothing");
    }
}

/// The cipher takes only UTF-8, so a spoiled text that is not cannot stand behind it.
std::optional<std::string> ReEncipher(const std::string& json) {
    try {
        return StringUtil::Crypt(json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A slot holds three plain records as texts. Spoiling one of them, rather than the slot's own
/// members, reaches the checks of the hero, the quests and the tutorial.
std::string SpoilInsideASlot(const std::string& stored, Random& chance) {
    SaveProgress slot = SaveProgress::CreateFromJSONString(stored).value();
    std::string* nested[] = {&slot.heroSavedProgress, &slot.questSavedProgress,
                             &slot.tutorialSavedProgress};
    std::string& inner = *nested[chance.Range(0, 3)];
    if (std::optional<Json> json = Json::Parse(inner); json && chance.Range(0, 4) > 0) {
        MutateJson(*json, chance);
        inner = json->ToText();
    } else {
        inner = MutateBytes(inner, chance);
    }
    return slot.SaveToString();
}

/// A run holds its map as an enciphered text of its own.
std::string SpoilTheMapOfARun(const std::string& stored, Random& chance) {
    RogueLikeSavedProgress run = RogueLikeSavedProgress::CreateFromJSONString(stored).value();
    Json map = Json::Parse(StringUtil::Decrypt(run.mapData)).value();
    for (int changes = chance.Range(1, 3); changes > 0; --changes) MutateJson(map, chance);
    run.mapData = StringUtil::Crypt(map.ToText());
    return run.SaveToString();
}

/// The stored text itself, or the JSON behind a valid cipher, spoiled.
std::string Spoil(const SavedRecord& record, Random& chance) {
    const int way = chance.Range(0, 10);
    if (way < 2) return MutateBytes(record.played, chance);
    if (record.name == "campaign" && way < 5) return SpoilInsideASlot(record.played, chance);
    if (record.name == "gauntlet run" && way < 5) return SpoilTheMapOfARun(record.played, chance);
    const std::string json = StringUtil::Decrypt(record.played);
    if (way < 6) {
        if (auto enciphered = ReEncipher(MutateBytes(json, chance))) return *enciphered;
    }
    Json parsed = Json::Parse(json).value();
    for (int changes = chance.Range(1, 4); changes > 0; --changes) MutateJson(parsed, chance);
    return StringUtil::Crypt(parsed.ToText());
}

struct Outcome {
    bool keptAside = false;
    /// The first thing that went wrong, if any did.
    std::optional<std::string> problem;
};

Outcome ComeBackTo(const SavedRecord& record, const std::string& text, Random& chance) {
    std::vector<std::string> errors;
    Log log([&](Log::Level level, std::string_view line) {
        // A card that no longer exists is dropped from the record, with that line.
        if (level == Log::Level::Error && !line.starts_with("Cant find Card with ID: ")) {
            errors.emplace_back(line);
        }
    });
    Driver driver(log);
    driver.StartUp();
    auto& stored = driver.Service<Preferences>();
    stored.SetString(record.key, text);
    if (record.name == "campaign") stored.SetString("name0", "Maren Ashdown");
    Outcome outcome;
    const std::string damagedKey = "damaged." + record.key + ".1";
    log.Guard([&] {
        record.open(driver);
        driver.Wait(1);
        outcome.keptAside = stored.HasKey(damagedKey);
        if (outcome.keptAside && stored.GetString(damagedKey) != text) {
            errors.emplace_back("what was kept aside is not what was stored");
        }
        if (outcome.keptAside && !DismissNotice(driver)) {
            errors.emplace_back("no notice of the damage");
        }
        TapAbout(driver, chance, 25);
    });
    if (!errors.empty()) outcome.problem = errors.front();
    return outcome;
}

}  // namespace

Report FuzzSaves(int runs, std::uint64_t seed, Log& log) {
    std::vector<SavedRecord> records = Records();
    PlayForRecords(records);
    Random chance(seed);
    int keptAside = 0;
    std::vector<std::string> problems;
    for (int run = 0; run < runs; ++run) {
        const SavedRecord& record = records[run % records.size()];
        const std::string text = Spoil(record, chance);
        const Outcome outcome = ComeBackTo(record, text, chance);
        keptAside += outcome.keptAside ? 1 : 0;
        if (outcome.problem) {
            problems.push_back(fmt::format("{} run {}: {}", record.name, run, *outcome.problem));
            log.Info(problems.back());
        }
    }
    return Report()
        .Add("runs", runs)
        .Add("keptAside", keptAside)
        .Add("problems", problems)
        .FailIf(!problems.empty());
}

}  // namespace tarnwick
