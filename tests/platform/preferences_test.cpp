/*
 * Checks that preferences survive restarts, damage, failing disks and a process killed while
 * writing. Opening a new store on the same temporary folder plays the part of a restart, and the
 * tests read or damage the files behind its back. Two guards make writing fail for as long as they
 * live, and have to be gone before a retry can succeed. The last test forks a writer, kills it at
 * a random moment and checks that a complete save is left. The current file, its previous copy and
 * the copies set aside are what the tests follow throughout.
 */
#include "platform/services/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cmath>
#include <csignal>

#include "platform/base/random.h"
#include "support/recording_log.h"
#include "support/temporary_folder.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// While it lives, writing stops short after a few bytes, as on a full disk; for root too.
class FullDisk {
public:
    // Going over the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Lowers the soft limit alone. The hard limit stays, since without privileges a process
        // cannot raise it again, and the destructor could not restore the old state.
        const rlimit tiny{4, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    sighandler_t _handler;
    rlimit _limit{};
};

/// While it lives, the folder cannot be changed. Root ignores permissions, so it steps down.
class ReadOnly {
public:
    explicit ReadOnly(fs::path folder) : _folder(std::move(folder)) {
        // Done before root is given up, because the lesser user may not change the folder's mode.
        // The destructor goes the other way round for the same reason: root first, then the mode.
        fs::permissions(_folder, fs::perms{0555});
        if (_wasRoot && seteuid(kNobody) != 0) ADD_FAILURE() << "cannot give up root";
    }
    ~ReadOnly() {
        if (_wasRoot && seteuid(0) != 0) ADD_FAILURE() << "cannot become root again";
        fs::permissions(_folder, fs::perms::owner_all);
    }

private:
    static constexpr uid_t kNobody = 65534;

    fs::path _folder;
    // Initialised before the constructor's body runs, so it remembers the user from before the
    // step down.
    bool _wasRoot = geteuid() == 0;
};

struct PreferencesTest : testing::Test {
    TemporaryFolder folder;
    RecordingLog log;

    Preferences Open() { return Preferences(folder.Path(), log); }

    // Two calls in a row leave the first amount in the previous copy and the second in the current
    // file.
    void CommitGold(int gold) {
        Preferences store = Open();
        store.SetInt("gold", gold);
        ASSERT_TRUE(store.Commit());
    }
};

TEST_F(PreferencesTest, ValuesSurviveARestartAsOnePlainObject) {
    Preferences store = Open();
    // The broken byte is replaced on writing, so the file stays valid UTF-8; the quotes and the
    // line break must come back unchanged.
    store.SetString("name", "李 \"Q\"\n\xFF");
    store.SetInt("slot", -7);
    store.SetFloat("volume", 0.1f);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    // JSON has no way to write NaN, so it is refused, and the 0.1 set before must remain.
    EXPECT_THROW(store.SetFloat("volume", NAN), std::invalid_argument);
    store.EndFrame();

    EXPECT_EQ(folder.Read("preferences.json"), R"({
  "name": "李 \"Q\"\n�",
  "slot": -7,
  "volume": 0.1
}
)");
    const Preferences again = Open();
    EXPECT_EQ(again.GetString("name"), "李 \"Q\"\n�");
    EXPECT_EQ(again.GetInt("slot"), -7);
    EXPECT_EQ(again.GetFloat("volume"), 0.1f);
    // A whole number may be read as a float, while a string asked for as an integer gives the
    // fallback.
    EXPECT_EQ(again.GetFloat("slot"), -7);
    EXPECT_EQ(again.GetInt("name", 3), 3);
    EXPECT_EQ(again.GetString("gone", "none"), "none");

    store.DeleteAll();
    store.EndFrame();
    EXPECT_FALSE(Open().HasKey("slot"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(PreferencesTest, OnlyAChangeIsWritten) {
    CommitGold(1);
    Preferences store = Open();
    // With the file gone, any write would create it again, so an empty folder proves that neither
    // call below counted as a change.
    fs::remove(folder.Path() / "preferences.json");
    store.SetInt("gold", 1);
    store.DeleteKey("absent");
    store.EndFrame();
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndThePreviousCopyUsed) {
    // Each text fails as a whole. The one with the zero byte needs its length spelled out, as the
    // literal would otherwise end there, and the last nests 100,000 deep to try the parser's
    // stack.
    const std::string damaged[] = {
        "",
        R"({"gold": 2)",
        "[2]",
        R"({"gold": 2,})",
        R"({"gold" 2})",
        std::string("{}\0{", 4),
        std::string(100'000, '[') + std::string(100'000, ']'),
    };
    CommitGold(1);
    CommitGold(2);
    // Each round needs the previous copy to hold 1 still, so writing the recovered values must not
    // replace it with the damaged file.
    for (const std::string& text : damaged) {
        folder.Write("preferences.json", text);
        Preferences store = Open();
        EXPECT_EQ(store.GetInt("gold"), 1) << text.substr(0, 20);
        store.EndFrame();
        EXPECT_THAT(folder.Read("preferences.json"), testing::HasSubstr("\"gold\": 1"));
    }
    EXPECT_EQ(log.errors.size(), std::size(damaged));
    // The copies are numbered from 1 in the order of the damage, and none overwrites an earlier
    // one.
    for (int number = 1; const std::string& text : damaged) {
        EXPECT_EQ(folder.Read("preferences.json.unreadable-" + std::to_string(number++)), text);
    }
}

TEST_F(PreferencesTest, AValueThatCannotBeReadIsKeptAsideAloneAndTheRestIsRead) {
    // The file as a whole is sound JSON, but 1e999 is too large for a double, -1e300 for a float,
    // and an array or a boolean is no kind of value kept here. The brace and the escaped quote
    // inside "odd" would mislead a search for the value's end that ignores strings.
    folder.Write("preferences.json", R"({
  "masterVolume": 1e999, "gold": 3,
  "odd": [2, {"x": "}\""}],
  "save0": "a, b}", "huge": -1e300, "flag": true,
  "damaged.flag.1": "older"
})");
    Preferences store = Open();
    EXPECT_EQ(store.GetInt("gold"), 3);
    EXPECT_EQ(store.GetString("save0"), "a, b}");
    EXPECT_FALSE(store.HasKey("masterVolume"));
    for (const auto& [key, text] : {std::pair{"masterVolume", "1e999"},
                                    {"odd", R"([2, {"x": "}\""}])"},
                                    {"huge", "-1e300"},
                                    {"flag", "older"}}) {
        EXPECT_EQ(store.GetString(fmt::format("damaged.{}.1", key)), text) << key;
    }
    // The name ending in 1 was taken by an older value, which must not be lost, so the new one
    // moves on to 2.
    EXPECT_EQ(store.GetString("damaged.flag.2"), "true");
    const SetAsideValues setAside = store.TakeSetAside();
    EXPECT_THAT(setAside.keys,
                testing::UnorderedElementsAre("masterVolume", "odd", "huge", "flag"));
    EXPECT_THAT(setAside.report, testing::HasSubstr(R"("flag" to "damaged.flag.2")"));
    // Taking the report empties it, so it is given once.
    EXPECT_THAT(store.TakeSetAside().keys, testing::IsEmpty());
    EXPECT_FALSE(store.TakeLoss());

    store.EndFrame();
    EXPECT_EQ(Open().GetString("damaged.huge.1"), "-1e300");
    EXPECT_FALSE(fs::exists(folder.Path() / "preferences.json.unreadable-1"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(PreferencesTest, UnreadableFilesAreKeptEvenIfTheyCannotBeMovedAtFirst) {
    folder.Write("preferences.json", "torn");
    folder.Write("preferences.previous.json", "worn");
    // Held in an optional so that the folder can be made writable again in the middle of the test.
    std::optional<ReadOnly> readOnly(folder.Path());
    Preferences store = Open();
    store.SetInt("gold", 5);
    // Neither unreadable file can be moved away yet, so the commit fails rather than write over
    // them.
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.TakeWriteFailure(), "Permission denied");

    readOnly.reset();
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(folder.Read("preferences.json.unreadable-1"), "torn");
    EXPECT_EQ(folder.Read("preferences.previous.json.unreadable-1"), "worn");
    EXPECT_EQ(Open().GetInt("gold"), 5);
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndTheWriteRetriedLater) {
    CommitGold(1);
    Preferences store = Open();
    // Runs long enough for several retries and counts the notices, so a notice at each failed
    // attempt would show.
    const auto noticesInAWhile = [&] {
        int notices = 0;
        for (int frame = 0; frame < 3 * Preferences::kFramesBetweenRetries; ++frame) {
            store.EndFrame();
            if (store.TakeWriteFailure()) ++notices;
        }
        return notices;
    };
    // The second round shows that a write that succeeds makes the next outage worth a new notice.
    for (const int gold : {2, 3}) {
        store.SetInt("gold", gold);
        std::optional<FullDisk> full(std::in_place);
        const int notices = noticesInAWhile();
        // The limit holds for the whole process, so it is lifted before the checks.
        full.reset();
        EXPECT_EQ(notices, 1);
        EXPECT_EQ(Open().GetInt("gold"), gold - 1);

        // No value is set again here: the store itself must remember the unwritten change and
        // bring it to disk.
        EXPECT_EQ(noticesInAWhile(), 0);
        EXPECT_EQ(Open().GetInt("gold"), gold);
    }
    EXPECT_EQ(log.errors.size(), 2u);
}

struct PreferencesLongTest : PreferencesTest {
    // Long enough for a kill to land in the middle of a write, and different from one round to the
    // next, so a mixture of two saves is noticed.
    static std::string SaveOf(int round) { return std::string(50'000, 'a' + round % 26); }

    /// Commits round after round, and sends each round's number once it is committed.
    [[noreturn]] void WriteUntilKilled(int progress) {
        // Ends the child after a minute should the parent fail to kill it.
        alarm(60);
        Preferences store = Open();
        for (int round = store.GetInt("round") + 1;; ++round) {
            store.SetInt("round", round);
            store.SetString("save", SaveOf(round));
            // The round is sent after its commit, so a number in the pipe vouches for the file.
            // _exit leaves out the exit handlers inherited from the test program.
            if (!store.Commit() || write(progress, &round, sizeof round) < 0) _exit(1);
        }
    }

    /// The last round that the writer is known to have committed.
    int KillWriterAfter(int microseconds) {
        int progress[2];
        if (pipe(progress) != 0) throw std::runtime_error("no pipe");
        const pid_t writer = fork();
        if (writer < 0) throw std::runtime_error("no process");
        if (writer == 0) WriteUntilKilled(progress[1]);
        // While the parent kept this end open, its reads would wait for ever instead of reporting
        // the end once the writer is dead.
        close(progress[1]);

        int committed = 0;
        // Each read overwrites the last number, so after the pipe is drained the newest one is
        // left.
        const auto hearProgress = [&] { return read(progress[0], &committed, sizeof(int)) > 0; };
        // Waits for a first commit, so there is a file to check and the delay does not run out
        // while the child is still starting.
        EXPECT_TRUE(hearProgress());
        usleep(microseconds);
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        while (hearProgress()) continue;
        close(progress[0]);
        return committed;
    }
};

TEST_F(PreferencesLongTest, AKilledWriterLeavesTheOldContentsOrTheNew) {
    Random random(1);
    for (int kills = 0; kills < 300; ++kills) {
        const int committed = KillWriterAfter(random.Range(0, 10'000));
        // The file itself must be whole: falling back on the previous copy is not good enough.
        ASSERT_TRUE(Json::Parse(folder.Read("preferences.json")));
        const Preferences store = Open();
        const int round = store.GetInt("round");
        // The writer may die after a commit but before sending its number, so the file may be one
        // round ahead, though not behind.
        ASSERT_THAT(round, testing::AnyOf(committed, committed + 1));
        ASSERT_TRUE(store.GetString("save") == SaveOf(round));
    }
}

}  // namespace
}  // namespace tarnwick
