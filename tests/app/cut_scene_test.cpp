/*
 * Plays the introductory cut scene in a driven copy of the game and checks how taps move it on and
 * how it ends. The fixture loads slot 0 and opens the scene, so a test begins at the first step.
 * FinishTutorial has to come before TapToTheEnd, whose taps follow each other without the waits a
 * new player has. An error left in the log fails the test at tear-down.
 */
#include <gmock/gmock.h>

#include "campaign/cutscenes/cut_scene_control.h"
#include "campaign/cutscenes/cut_scene_dialogue.h"
#include "engine/battle/game_control.h"
#include "engine/core/menu_events.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_control.h"
#include "platform/text/label.h"
#include "rig/driver.h"
#include "support/recording_log.h"

namespace tarnwick {
namespace {

struct EndCounter : BaseGameSystem {
    int ends = 0;

    void OnStart() override { Listen<&EndCounter::OnEnded>(); }
    void OnEnded(const CutSceneEndedEvent& /*ended*/) { ++ends; }
};

class CutSceneTest : public testing::Test {
protected:
    void SetUp() override {
        driver.StartUp();
        Hub().SC().LoadSlot(0);
        Hub().ShowIntroCutScene();
    }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    MenuSystem& Hub() { return Required(driver.Central().ms); }
    void FinishTutorial() {
        Hub().SC().tutorialProgress.tutorialMessageIDsShown.push_back("TutorialComplete");
    }
    void TapToTheEnd() {
        for (int left = Count(Hub().introCutScenePrefab->steps); left > 0; --left) Tap();
    }
    void Tap() { driver.Tap("CutSceneControl"); }

    RecordingLog log;
    Driver driver{log};
};

TEST_F(CutSceneTest, ANewPlayerWaitsThreeSecondsAtEachStepAndItsLineFollowsThePicture) {
    // At 2.8 seconds the line is visible but a tap does nothing; at 3.1 a tap moves on. The tap
    // right after it is ignored, because the new step has its own three seconds.
    driver.Wait(1.9F);
    EXPECT_EQ(driver.At("CutSceneControl/Dialogue").opacity, 0);
    driver.Wait(0.9F);
    EXPECT_EQ(driver.At("CutSceneControl/Dialogue").opacity, 1);
    Tap();
    EXPECT_EQ(Hub().csc->currentStep, 0);

    driver.Wait(0.3F);
    Tap();
    Tap();
    EXPECT_EQ(Hub().csc->currentStep, 1);
    driver.Wait(0.4F);
    EXPECT_EQ(driver.At("Dialogue/Text").Get<Label>().Text(),
              Hub().introCutScenePrefab->steps[1].text);
}

TEST_F(CutSceneTest, EndsOnceWhateverTapsFollowAndTheIntroductionLeadsToTheHero) {
    const auto& counter = driver.GetScene().Root().AddComponent<EndCounter>();
    FinishTutorial();
    TapToTheEnd();
    Tap();
    Tap();
    EXPECT_EQ(counter.ends, 1);
    driver.Wait(0.7F);
    EXPECT_FALSE(driver.Find("CutSceneControl"));
    EXPECT_TRUE(driver.Find("HeroMenu"));
}

TEST_F(CutSceneTest, OneThatStartsWhileAnotherClosesStaysOpen) {
    FinishTutorial();
    TapToTheEnd();
    // Opened while the first scene is still closing. One second outlasts that, so full opacity
    // shows that the old closing did not take the new scene along.
    Hub().ShowIntroCutScene();
    driver.Wait(1);
    EXPECT_EQ(driver.At("CutSceneControl").opacity, 1);
}

}  // namespace
}  // namespace tarnwick
