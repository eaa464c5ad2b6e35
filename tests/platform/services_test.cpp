/*
 * Exercises the platform services against real files, environment variables and child processes:
 * the data folder's lock and default path, the translation tables, the browser opener and the
 * size-limited log. Tests that need files build them in a TemporaryFolder and pass its path to the
 * service. Cases that change the environment or the standard streams run inside EXPECT_EXIT, whose
 * statement executes in a child process, so the test process keeps its own.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/services/browser.h"
#include "platform/services/data_folder.h"
#include "platform/services/line_file.h"
#include "platform/services/localisation.h"
#include "support/recording_log.h"
#include "support/temporary_folder.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolderTest, ASecondCopyIsRefusedUntilTheFirstIsGone) {
    const TemporaryFolder home;
    const auto folder = home.Path() / "new/data";
    RecordingLog log;
    // The lock is a local, so a start that succeeds gives the folder up again before it returns.
    const auto start = [&] { DataFolderLock lock(folder, log); };
    {
        const DataFolderLock first(folder, log);
        EXPECT_THAT(start, ThrowsMessage<DataFolderError>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(start());
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(DataFolderTest, TheDefaultFollowsTheEnvironment) {
    const auto printDefaults = [] {
        setenv("HOME", "/home/ann", 1);
        // A relative or empty XDG_DATA_HOME counts as unset: the first value yields
        // /data/tarnwick, the other two the path under HOME, hence the {2} in the pattern.
        for (const char* dataHome : {"/data", "relative", ""}) {
            setenv("XDG_DATA_HOME", dataHome, 1);
            // EXPECT_EXIT matches its pattern against standard error, so the paths are printed
            // there.
            std::cerr << DefaultDataFolder().string() << ";";
        }
        _exit(0);
    };
    EXPECT_EXIT(printDefaults(), testing::ExitedWithCode(0),
                "^/data/tarnwick;(/home/ann/.local/share/tarnwick;){2}$");
}

TEST(LocalisationTest, LookupFallsBackOnTheDefaultAndThenTheKey) {
    const TemporaryFolder folder;
    // The file receives a backslash and an n, not a line break; Lookup turns the pair into a real
    // break in a translated value.
    folder.Write("translations/Chinese/menus.yaml", "Play: 开始\\n游戏\nSame: Same");
    folder.Write("translations/Chinese/more/cards.yaml", "Blank: ''\nBare:");
    ContentFiles content(folder.Path());
    Localisation texts(content, folder.Path() / "no assets");
    EXPECT_EQ(texts.Lookup("Play"), "Play");

    texts.SetLanguage(SupportedLanguages::Chinese);
    // Choosing the language already in use must not count as a change, so the revision stays at 1.
    texts.SetLanguage(SupportedLanguages::Chinese);
    EXPECT_EQ(texts.Revision(), 1);
    EXPECT_EQ(texts.Lookup("Play", "Go"), "开始\n游戏");
    // A translation equal to its key, a blank one and one without a value are all treated as
    // missing. The fallback comes back as typed, with its backslash, and an empty default is
    // honoured instead of giving way to the key.
    for (const char* key : {"Same", "Blank", "Bare", "Missing\\n"}) {
        EXPECT_EQ(texts.Lookup(key), key);
        EXPECT_EQ(texts.Lookup(key, "as\\ntyped"), "as\\ntyped");
        EXPECT_EQ(texts.Lookup(key, ""), "");
    }
}

TEST(LocalisationTest, AKeyTranslatedTwiceIsAFaultAndTheLanguageStays) {
    const TemporaryFolder folder;
    folder.Write("translations/Chinese/a.yaml", "Play: 开始");
    folder.Write("translations/Chinese/b.yaml", "Quit: 退出\nPlay: 玩");
    ContentFiles content(folder.Path());
    Localisation texts(content, folder.Path() / "no assets");
    EXPECT_THAT([&] { texts.SetLanguage(SupportedLanguages::Chinese); },
                ThrowsMessage<ContentError>(HasSubstr("b.yaml:2: Play: is already translated")));
    // Quit was read before the duplicate, yet it is not kept: a load that fails leaves the former
    // texts in place.
    EXPECT_EQ(texts.Lookup("Quit"), "Quit");
}

// The Gauntlet's card keys begin with "RL"; the built tables hold the Traditional Chinese.
TEST(LocalisationTest, ReadsBuiltTablesTheCardsOwnEnglishAndTheGauntletsKeys) {
    const TemporaryFolder content;
    content.Write("translations/Chinese/cards.yaml", "NewtCardName: 蝾螈\nRLToadCardName: 蟾");
    content.Write("translations/English/cards.yaml", "ToadCardName: Old Toad");
    const TemporaryFolder assets;
    assets.Write("translations/TraditionalChinese/cards.yaml", "NewtCardName: 蠑螈");
    ContentFiles files(content.Path());
    Localisation texts(files, assets.Path());
    texts.AddEnglishText("NewtCardName", "Newt");
    texts.AddEnglishText("ToadCardName", "Toad");
    EXPECT_EQ(texts.Lookup("RLNewtCardName"), "Newt");
    // English from the content files wins over the card's own text, even when that is added later.
    EXPECT_EQ(texts.Lookup("ToadCardName"), "Old Toad");

    texts.SetLanguage(SupportedLanguages::Chinese);
    EXPECT_EQ(texts.Lookup("RLNewtCardName"), "蝾螈");
    EXPECT_EQ(texts.Lookup("RLToadCardName"), "蟾");
    // The fallback goes one way: an RL key may borrow the plain key's text, but the plain key does
    // not borrow from RLToadCardName.
    EXPECT_EQ(texts.Lookup("ToadCardName", "Toad"), "Toad");
    texts.SetLanguage(SupportedLanguages::TraditionalChinese);
    EXPECT_EQ(texts.Lookup("RLNewtCardName"), "蠑螈");
}

// What the player saw in English in another language, and nothing that reads alike in all.
TEST(LocalisationTest, RemembersTheTextsThatAnotherLanguageLacked) {
    const TemporaryFolder content;
    content.Write("translations/Chinese/menus.yaml", "Play: 开始\nVS: VS\nGhost: ''");
    ContentFiles files(content.Path());
    Localisation texts(files, content.Path() / "no assets");
    texts.Lookup("Quit");
    texts.SetLanguage(SupportedLanguages::Chinese);
    // Play is translated, VS and Ghost have entries that count even though one repeats its key and
    // the other is blank, and bare numbers need no translation. Options is asked for twice but
    // listed once.
    for (const char* key : {"Play", "VS", "Ghost", "12", "-1", "Options", "Options"}) {
        texts.Lookup(key);
    }
    // With an empty default the player saw no English, so this is not a miss.
    texts.Lookup("SealCardDescription", "");
    texts.Lookup("SealCardName", "Seal");
    EXPECT_THAT(texts.Misses(), testing::ElementsAre("Options", "SealCardName"));
    // Each language keeps its own.
    texts.SetLanguage(SupportedLanguages::TraditionalChinese);
    texts.Lookup("Play");
    EXPECT_THAT(texts.Misses(), testing::ElementsAre("Play"));
}

TEST(BrowserTest, OnlyWebAddressesAreOpened) {
    RecordingBrowser browser;
    for (const char* address :
         {"", "https://", "file:///etc/passwd", "--help", "javascript:x", " http://a.test",
          "http://a.test b", "http://a.test\n", "http://a.test", "https://a.test/?b=c&d"}) {
        browser.Open(address);
    }
    EXPECT_THAT(browser.opened, testing::ElementsAre("http://a.test", "https://a.test/?b=c&d"));
}

TEST(BrowserTest, TheAddressReachesTheOpenerUntouched) {
    // A shell would expand or strip these characters, so the text survives only if it is passed on
    // as a plain argument.
    const std::string address = "https://a.test/$(id);`id`&'\"*";
    const auto open = [&] {
        // The opener's child prints to standard output, which is redirected to the stream that
        // EXPECT_EXIT captures.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        DesktopBrowser("echo").Open(address);
        // Without this wait the process could exit before echo had printed.
        wait(nullptr);
        _exit(0);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), testing::Eq(address + "\n"));
    EXPECT_FALSE(DesktopBrowser("/no/such/opener").Open(address));
}

TEST(LineFileTest, ItKeepsTheNewestLinesWithinItsSize) {
    const TemporaryFolder folder;
    const auto append = [&](const char* line) { LineFile(folder.Path() / "log", 10).Append(line); };
    // With a limit of 10 bytes, "one" and "two" take 8 with their line breaks, so "three" starts a
    // new file. "a b", its inner break made a space, fills that to exactly 6 + 4 = 10.
    for (const char* line : {"one", "two", "three", "a\nb"}) append(line);
    EXPECT_EQ(folder.Read("log.old"), "one\ntwo\n");
    EXPECT_EQ(folder.Read("log"), "three\na b\n");

    // Even an empty file cannot hold this line, so it is cut to 9 characters plus the line break.
    append("far too long to fit");
    EXPECT_EQ(folder.Read("log.old"), "three\na b\n");
    EXPECT_EQ(folder.Read("log"), "far too l\n");
}

}  // namespace
}  // namespace tarnwick
