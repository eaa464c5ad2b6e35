/*
 * Runs a scene's frames by hand, each covering a chosen number of seconds, and reads the object's
 * fields afterwards to check tweens and delayed calls. The fixture gives each test a new scene
 * with one child object.
 */
#include "platform/time/tweens.h"

#include <gmock/gmock.h>

#include "support/recording_log.h"

namespace tarnwick {
namespace {

struct TweensTest : testing::Test {
    void Frame(float seconds) { scene.RunFrame(ToTicks(seconds)); }

    RecordingLog log;
    Scene scene{log, 1};
    GameObject& object = scene.Root().AddChild("Piece");
};

TEST_F(TweensTest, AChainKeepsItsRhythmInOneLongFrame) {
    // The move ends at 1 s and its successor gets the remaining 0.5 s of the same frame: 40 * 0.5
    // = 20. The second fade likewise is halfway from 0.5 to 1.
    TweenMoveLocal(object, {100, 0}, 1, {.then = [&] { TweenMoveLocal(object, {100, 40}, 1); }});
    TweenFade(object, 0.5F, 0.5F);
    TweenFade(object, 1, 1, {.delay = 1});
    Frame(1.5F);
    EXPECT_EQ(object.position, (Vec2{100, 20}));
    EXPECT_FLOAT_EQ(object.opacity, 0.75F);
    EXPECT_TRUE(IsTweening(object));
    Frame(0.5F);
    EXPECT_FALSE(IsTweening(object));
}

TEST_F(TweensTest, PingPongsEndWhereTheyBegan) {
    bool done = false;
    // A loop here is out and back, 2 s in all. At 3.25 s the second loop is 0.25 s into its
    // return, so 10 * 0.75 = 7.5.
    TweenRotate(object, 10, 1, {.loops = 2, .pingPong = true, .then = [&] { done = true; }});
    Frame(3.25F);
    EXPECT_FLOAT_EQ(object.rotation, 7.5F);
    EXPECT_FALSE(done);
    Frame(5);
    EXPECT_EQ(object.rotation, 0);
    EXPECT_TRUE(done);
}

TEST_F(TweensTest, CancellingTakesTheOwnersCallsTooAndSparesOthers) {
    GameObject& other = scene.Root().AddChild("Other");
    TweenRotate(other, 8, 2, {.loops = TweenOptions::kForever});
    TweenRotate(object, 8, 2, {.then = [] { FAIL(); }});
    object.After(1.5F, [] { FAIL(); });
    Frame(1);
    CancelTweens(object);
    Frame(1.5F);
    EXPECT_EQ(object.rotation, 4);
    // After 2.5 s the endless tween is a quarter into its second loop: 8 * 0.25.
    EXPECT_EQ(other.rotation, 2);
    scene.clock.CancelAll();
    EXPECT_FALSE(IsTweening(other));
}

TEST_F(TweensTest, NothingRunsForAnObjectThatIsGone) {
    TweenScale(object, 2, 1, {.then = [] { FAIL(); }});
    object.AfterFrames(2, [] { FAIL(); });
    int frames = 0;
    // Counts frames, not seconds, and shows that calls of living objects still run.
    scene.Root().AfterFrames(2, [&] { frames = 2; });
    object.Destroy();
    Frame(0.1F);
    EXPECT_EQ(frames, 0);
    Frame(2);
    EXPECT_EQ(frames, 2);
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (float fraction = 0; fraction < 1; fraction += 0.001F) {
            // Samples 0.001 apart may differ by 0.01, which allows steep curves but catches a
            // break.
            ASSERT_NEAR(Eased(ease, fraction), Eased(ease, fraction + 0.001F), 0.01F)
                << NameOf(ease);
        }
    }
}

}  // namespace
}  // namespace tarnwick
