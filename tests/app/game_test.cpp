/*
 * Checks the frame of the game, from loading and reloading to writing the preferences, and the
 * driver that the other tests tap with. Each test builds its own driver over a log, and where
 * files matter it gives the driver a temporary folder.
 */
#include <gmock/gmock.h>

#include "platform/screens/template.h"
#include "platform/widgets/button.h"
#include "rig/driver.h"
#include "support/recording_log.h"
#include "support/temporary_folder.h"

namespace tarnwick {
namespace {

TEST(GameTest, TheTitleFollowsASecondOfLoadingAndAReloadStartsAfresh) {
    RecordingLog log;
    Driver driver(log);
    // The boot screen lasts through 59 frames and goes after the 60th.
    for (int frame = 0; frame < 59; ++frame) driver.Step();
    EXPECT_TRUE(driver.Find("Bootup"));
    driver.Step();
    driver.Wait(0.1F);
    // The handle turns false once its object is destroyed, which shows that the title found later
    // is a new one.
    const Handle<GameObject> title = &driver.At("MainMenu");

    // This timer would fire within the two seconds below if the old scene outlived the reload.
    driver.GetScene().Root().After(1, [] { FAIL(); });
    driver.game.ReloadScene();
    driver.Step();
    driver.Wait(2);
    EXPECT_FALSE(title);
    EXPECT_TRUE(driver.Find("MainMenu"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(GameTest, TheStoreIsWrittenAtTheEndOfAFrameAndOnQuitting) {
    const TemporaryFolder folder;
    RecordingLog log;
    {
        Driver driver(log, {.dataFolder = folder.Path()});
        driver.Service<Preferences>().SetInt("early", 1);
        driver.Step();
        EXPECT_THAT(folder.Read("preferences.json"), testing::HasSubstr("early"));
        // No frame follows, so only the end of the driver at the closing brace can write this
        // value.
        driver.Service<Preferences>().SetInt("late", 1);
    }
    EXPECT_THAT(folder.Read("preferences.json"), testing::HasSubstr("late"));
}

TEST(DriverTest, ReachesOnlyWhatAPlayerCould) {
    const TemporaryFolder folder;
    std::filesystem::copy("content", folder.Path(), std::filesystem::copy_options::recursive);
    // The cover hides Under completely, being as large and drawn later. Peeking is 140 wide and
    // sticks out by 20 on each side, where a tap can still land. Last lies below a row 900 high
    // and has to be scrolled to.
    folder.Write("screens/trial.yaml", R"(
Trial:
  Camera: 600
  /Under: {size: 100, Button: {}}
  /Peeking: {size: [140, 100], Button: {}}
  /Cover: {size: 100, Blocker: {}}
  /List:
    use: ScrollView
    at: [300, 0]
    /Viewport/Content: {/Tall: {size: [200, 900]}, /Last: {use: RowButton}}
)");
    RecordingLog log;
    Driver driver(log, {.contentFolder = folder.Path()});
    driver.StartUp();
    // Removes the game's own screens, so that their buttons are not counted among the targets.
    driver.GetScene().Root().DestroyChildren();
    driver.Service<Catalog>().Find<Template>("Trial")->Clone(driver.GetScene().Root());
    driver.Step();

    int taps = 0;
    for (const char* path : {"Under", "Peeking", "Last"}) {
        driver.At(path).Get<Button>().onClick = [&] { ++taps; };
    }
    EXPECT_EQ(driver.LiveTargets().size(), 2U);
    EXPECT_THROW(driver.Tap("Under"), std::runtime_error);
    driver.Tap("Peeking");
    driver.Tap("Content/Last");
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace tarnwick
