/*
 * Drives the menus as a player would, by taps and drags, and checks the settings, notices,
 * questions, links, testing panel and analytics behind them. Tests write the preferences file
 * before Start to set up a stored state, or start twice to see what survives. Notices and
 * questions are published as events and reach the screen through the menu system, so the time
 * waited between steps matters.
 */
#include "rig/play/menus.h"

#include <fstream>

#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "engine/battle/player.h"
#include "engine/cards/hero.h"
#include "engine/core/menu_events.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_control.h"
#include "platform/base/text.h"
#include "platform/text/label.h"
#include "rig/play/campaign.h"
#include "rig/play/hero.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MenusTest : public PlayedGame {
protected:
    std::string TextOf(const std::string& dialog) {
        return player->At(dialog).Get<Label>("Panel/Text").Text();
    }

    /// The player is told what could not be read, and told once.
    void ExpectOneNoticeOf(const std::string& what = "kept aside") {
        // Notices open about 0.8 seconds after they are published, so one second is enough to see
        // the first.
        player->Wait(1);
        EXPECT_THAT(TextOf("NotificationMenu"), HasSubstr(what));
        DismissNotice(*player);
        // Long enough for a second notice, had one been queued, to open as well.
        player->Wait(2);
        EXPECT_FALSE(player->Find("NotificationMenu"));
    }

    // The target is a position on the screen, not a value of the setting. The drag stays at the
    // slider's height, and a target at the screen's edge takes the setting to its end: 0 for the
    // left, 1 for the right in the case of the volumes.
    void Slide(const std::string& setting, float toScreenX) {
        const Vec2 middle = player->Reach(player->At(setting + "/Slider"));
        player->Drag(middle, {toScreenX, middle.y});
    }
};

TEST_F(MenusTest, SettingsStartAtTheirDefaultsAndAreAppliedAgainAfterARestart) {
    UseOwnContent();
    content.Write("translations/Chinese/test.yaml", "Greeting: 你好");
    Start();
    EXPECT_EQ(Stored().GetFloat("masterVolume"), 1);
    EXPECT_EQ(Stored().GetFloat("musicVolume"), 0.5F);
    EXPECT_FLOAT_EQ(player->GC().DelayBetweenActions(), 0.9F);

    OpenOptions(*player);
    // No battle is running that could be given up.
    EXPECT_FALSE(player->Find("Buttons/Surrender"));
    Slide("MasterVolume", 0);
    Slide("MusicVolume", 1279);
    Slide("GameSpeed", 1279);
    player->Tap("Language/Dropdown");
    player->Tap("Option 1");
    EXPECT_EQ(player->Central().ms->GetLocalizedString("Greeting"), "你好");

    // From here on the values come from the store, not from the menus used above.
    Start();
    // The fallback of -1 tells a stored 0 apart from a setting that was never written.
    EXPECT_EQ(Stored().GetFloat("masterVolume", -1), 0);
    EXPECT_EQ(Stored().GetFloat("musicVolume"), 1);
    // The slider at its right end shortens the delay from the default 0.9 to 0.4 seconds.
    EXPECT_FLOAT_EQ(player->GC().DelayBetweenActions(), 0.4F);
    EXPECT_EQ(player->Central().ms->GetLocalizedString("Greeting"), "你好");
}

TEST_F(MenusTest, StoredSettingsOutOfRangeAreBroughtBackIntoIt) {
    // One value above its range, one below and one of the wrong type. The first two go to the
    // nearest limit, 1 and 0, while the text gives way to the default of 0.5.
    data.Write("preferences.json", R"({"gameSpeed": 99, "language": -4, "musicVolume": "loud"})");
    Start();
    EXPECT_EQ(Stored().GetFloat("gameSpeed"), 1);
    EXPECT_EQ(Stored().GetFloat("musicVolume"), 0.5F);
    EXPECT_EQ(player->Service<Localisation>().Language(), SupportedLanguages::English);
    // The corrected value is stored as well, not just used; -1 would mean that nothing was.
    EXPECT_EQ(Stored().GetInt("language", -1), 0);

    // The running game is ended before its file is replaced, so that it cannot write its own
    // settings over the new ones.
    player.reset();
    data.Write("preferences.json", R"({"language": 99})");
    Start();
    EXPECT_EQ(player->Service<Localisation>().Language(), SupportedLanguages::TraditionalChinese);
    EXPECT_EQ(Stored().GetInt("language"), 2);
}

TEST_F(MenusTest, ANoticeComesLateAndIgnoresTapsInItsFirstSecond) {
    Start();
    Publish(NotificationShownEvent{.notificationText = "Mind the step"});
    // Hiding the menus must not lose a notice that is still on its way.
    player->Central().ms->HideAllMenus();
    // 0.79 and then 0.02 seconds fall on either side of the delay of 0.8.
    player->Wait(0.79F);
    EXPECT_FALSE(player->Find("NotificationMenu"));
    player->Wait(0.02F);
    player->Tap("NotificationMenu/Close");
    EXPECT_EQ(TextOf("NotificationMenu"), "Mind the step");
    // Now 0.79 + 0.02 + 0.2 = 1.01 seconds have been waited since the notice was published, and
    // the same tap closes it.
    player->Wait(0.2F);
    player->Tap("NotificationMenu/Close");
    EXPECT_FALSE(player->Find("NotificationMenu"));
}

TEST_F(MenusTest, NoticesWaitTheirTurnAndCancellingAllDropsThoseNotYetShown) {
    Start();
    for (const char* text : {"First", "Second", "Third"}) {
        Publish(NotificationShownEvent{.notificationText = text});
    }
    player->Wait(1);
    EXPECT_EQ(TextOf("NotificationMenu"), "First");
    // Time alone does not move the queue on; the notice stays until it is dismissed.
    player->Wait(2);
    EXPECT_EQ(TextOf("NotificationMenu"), "First");
    DismissNotice(*player);
    // The next notice waits out its own delay, so there is a gap with none on the screen.
    EXPECT_FALSE(player->Find("NotificationMenu"));
    player->Wait(1);
    EXPECT_EQ(TextOf("NotificationMenu"), "Second");

    // Second is open and Third is still queued. Cancelling leaves the open one to be dismissed and
    // drops the other.
    player->GetScene().clock.CancelAll();
    DismissNotice(*player);
    player->Wait(2);
    EXPECT_FALSE(player->Find("NotificationMenu"));

    Publish(NotificationShownEvent{.notificationText = "Dropped on its way"});
    // Half a second is within the delay, so this notice is cancelled before it opens. The one
    // published next must still appear, which it would not if the queue went on waiting for the
    // lost one.
    player->Wait(0.5F);
    player->GetScene().clock.CancelAll();
    Publish(NotificationShownEvent{.notificationText = "Fourth"});
    player->Wait(1);
    EXPECT_EQ(TextOf("NotificationMenu"), "Fourth");
}

TEST_F(MenusTest, OnlyTheChosenAnswerOfTheLatestQuestionRunsAndItMayAskAgain) {
    Start();
    std::vector<std::string> ran;
    // Makes an action that writes down its own name. The name is captured by value, since the
    // parameter is gone by the time the action runs.
    const auto note = [&](const char* what) { return [&, what] { ran.emplace_back(what); }; };

    Publish(ConfirmationShownEvent{.onConfirmAction = note("cancelled")});
    // The open question covers the menu, so the tap cannot reach the button and throws.
    EXPECT_THROW(player->Tap("MainMenu/Play"), std::runtime_error);
    player->Tap("Panel/Cancel");

    Publish(ConfirmationShownEvent{.onConfirmAction = note("replaced")});
    // This action asks a new question while it is still running, and then reads its own captured
    // text. Forty characters are too many for the usual in-place storage of a string, so an action
    // destroyed by its successor would be likely to show. The last character, x, is what gets
    // noted.
    Publish(ConfirmationShownEvent{.onConfirmAction = [&, last = std::string(40, 'x')] {
        Publish(ConfirmationShownEvent{.notificationText = "Really?"});
        ran.push_back(last.substr(39));
    }});
    Confirm(*player);
    EXPECT_EQ(TextOf("ConfirmDialogueMenu"), "Really?");
    // The second question carries no action, so confirming it adds nothing to the list.
    Confirm(*player);

    // Tapped in reverse order, so that the list ends in 2 and 1 and a mix-up of the two actions
    // would show.
    for (const char* button : {"Panel/Second", "Panel/First"}) {
        Publish(ChoiceMenuShownEvent{.onConfirmAction1 = note("1"), .onConfirmAction2 = note("2")});
        player->Tap(button);
    }
    EXPECT_THAT(ran, ElementsAre("x", "2", "1"));
    // With the last dialog closed, nothing covers the main menu any more.
    EXPECT_TRUE(player->PointOn(player->At("MainMenu/Play")));
}

TEST_F(MenusTest, LinksAreHiddenUntilTheyHaveAnAddress) {
    Start();
    OpenOptions(*player);
    EXPECT_FALSE(player->Find("Community"));
    EXPECT_FALSE(player->Find("Panel/Rate"));

    UseOwnContent();
    std::string scene = content.Read("screens/main.yaml");
    scene = ReplaceAll(scene, R"(communityAddress: "")", "communityAddress: https://chat.test/");
    scene = ReplaceAll(scene, R"(storeAddress: "")", "storeAddress: https://store.test/?id=");
    content.Write("screens/main.yaml", scene);
    Start();
    player->Tap("Community");
    OpenOptions(*player);
    player->Tap("Panel/Rate");
    // The store's address is opened with the game's identifier added to its end.
    EXPECT_THAT(player->browser.opened,
                ElementsAre("https://chat.test/", "https://store.test/?id=tarnwick-cards"));
}

TEST_F(MenusTest, TheTestingPanelShowsInTestModeAndItsShortCutsNeedAHero) {
    Start();
    OpenOptions(*player);
    EXPECT_FALSE(player->Find("OptionsMenu/Testing"));

    settings.switches.testMode = true;
    Start();
    OpenOptions(*player);
    // Without a hero these buttons may be tapped but change nothing; in particular, no battle
    // starts.
    for (const char* button : {"Quests", "Rewards", "Gold", "Battle"}) {
        player->Tap(std::string("Testing/") + button);
    }
    EXPECT_EQ(player->GC().GetGameState(), GameState::Menu);
    player->Tap("Panel/Close");

    CreateFirstHero(*player, "Ada");
    // Counted beforehand, because the number of cards that the rewards add is not fixed here.
    const std::size_t owned = HeroOf(*player).heroSavedProgress->cardIDsOwned.size();
    OpenOptions(*player);
    player->Tap("Testing/Quests");
    player->Tap("Testing/Gold");
    player->Tap("Testing/Rewards");
    EXPECT_EQ(HeroOf(*player).GetCurrentGold(), 100);
    EXPECT_GT(HeroOf(*player).heroSavedProgress->cardIDsOwned.size(), owned);
    // The hero's saves store the opened quests too.
    const SaveProgress& slot = player->Central().sc->saveProgress.value();
    EXPECT_EQ(SavedProgress::CreateFromJSONString(slot.questSavedProgress)
                  .value()
                  .questStringsAvailable.size(),
              player->Service<Catalog>().All<QuestDefinition>().size());

    // Clears the first slot, both its save and its name.
    player->Tap("Testing/Reset");
    player->Wait(2);
    EXPECT_EQ(Stored().GetString("save0"), "");
    EXPECT_EQ(Stored().GetString("name0"), "");
}

// No intro, no names and no balancing: the battle of the open encounter begins at once.
TEST_F(MenusTest, TheTestBattleStartsTheOpenEncounterAtOnce) {
    settings.switches.testMode = true;
    Start();
    BeginCampaign(*player);
    const auto& first = *player->Service<Catalog>().Find<Encounter>("Quayside Ambush");
    // Travelling opens the encounter that the test battle then takes up.
    TravelTo(*player, first);
    OpenOptions(*player);
    player->Tap("Testing/Battle");
    // Too short for an introduction to have played out, so the battle must have begun without one.
    player->Wait(0.2F);
    EXPECT_EQ(player->GC().GetGameState(), GameState::Playing);
    EXPECT_FALSE(player->Find("BattleVersusIntro"));
    EXPECT_EQ(player->GC().GetPlayer2().GetHero().uniqueID, "Quayside Bandit");
}

TEST_F(MenusTest, BothAnalyticsFilesGetEveryEventExceptInTestMode) {
    // The normal run comes first and both runs write to the same files. Anything logged in test
    // mode would therefore follow the three expected lines and fail the comparison.
    for (const bool testMode : {false, true}) {
        settings.switches.testMode = testMode;
        Start();
        OpenMode(*player, "Puzzles");
        // The space in the card's name is written as an underscore.
        player->Central().ms->LogEvent("craft_card_Yew Bow");
    }
    for (const char* file : {"analytics-engine.log", "analytics-mobile.log"}) {
        EXPECT_EQ(data.Read(file), "login\nOpen_Puzzles\ncraft_card_Yew_Bow\n");
    }
}

TEST_F(MenusTest, AStoreThatCannotBeReadIsShownOnce) {
    // The temporary stream is closed at the end of the statement, so the broken text is in the
    // file before the game starts.
    std::ofstream(data.Path() / "preferences.json") << "{ cut short";
    Start();
    ExpectOneNoticeOf();
    // Whatever was logged about the broken file is expected here and dropped.
    log.errors.clear();
}

TEST_F(MenusTest, AnUnreadableSettingIsShownOnceAndCostsNothingElse) {
    // 1e999 is well-formed JSON but too large for a floating-point number. Its text is kept under
    // a key of its own while the setting returns to 1, and the values beside it are untouched.
    data.Write("preferences.json", R"({"masterVolume": 1e999, "name3": "Osk", "save3": "kept"})");
    Start();
    ExpectOneNoticeOf("A setting could not be read and is back to its default.");
    EXPECT_EQ(Stored().GetFloat("masterVolume"), 1);
    EXPECT_EQ(Stored().GetString("damaged.masterVolume.1"), "1e999");
    EXPECT_EQ(Stored().GetString("save3"), "kept");
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Only the settings' own notice says that the saved games are whole.
TEST_F(MenusTest, TheNoticeOfUnreadableValuesSaysWhetherASavedGameWasAmongThem) {
    const struct {
        const char* store;
        const char* notice;
    } cases[] = {
        {R"({"gameSpeed": true, "language": [1]})", "Some settings could not be read"},
        {R"({"gameSpeed": true, "save2": 1e999})", "This saved game could not be read"},
        {R"({"arenaSave": {"wins": 3}})", "This saved game could not be read"},
    };
    // In the second case a setting and a saved game are both unreadable, and the notice about the
    // saved game wins. In the third the save is an object where a text is expected.
    for (const auto& [store, notice] : cases) {
        player.reset();
        data.Write("preferences.json", store);
        Start();
        ExpectOneNoticeOf(notice);
    }
}

TEST_F(MenusTest, AFailedWriteIsShownOnce) {
    Start();
    // With its folder gone, the store can no longer write its file.
    std::filesystem::remove_all(data.Path());
    Stored().SetInt("anything", 1);
    // The write is attempted while frames pass, so the failure shows only after some steps.
    for (int frame = 0; frame < 60; ++frame) player->Step();
    EXPECT_THAT(TextOf("NotificationMenu"), HasSubstr("could not be saved"));
    DismissNotice(*player);
    // Twice the interval between retries, so that the write is tried and fails again, this time
    // without a notice.
    for (int frame = 0; frame < 2 * Preferences::kFramesBetweenRetries; ++frame) player->Step();
    EXPECT_FALSE(player->Find("NotificationMenu"));
    log.errors.clear();
}

}  // namespace
}  // namespace tarnwick
