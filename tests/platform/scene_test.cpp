/*
 * Checks the life of objects and components in a scene, the clock for delayed calls, and the
 * random and rounding helpers. A component writes each of its life events into a diary, and
 * delayed calls write there too, so most tests run some frames and compare the diary with the
 * expected order. Destroying takes effect at the end of a frame, which is why the checks fall both
 * before and after one. The last two tests need no scene.
 */
#include <gmock/gmock.h>

#include "platform/base/rounding.h"
#include "platform/scene/game_object.h"
#include "support/recording_log.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

class Diarist : public Component {
public:
    explicit Diarist(Diary& diary) : _diary(diary) {}

private:
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float /*seconds*/) override { Note("update"); }
    void OnDestroy() override { Note("destroy"); }
    // Writes the event with its object's name, as in "start button", so the order across several
    // objects can be read off one list.
    void Note(const std::string& what) { _diary.push_back(what + " " + Object().name); }

    Diary& _diary;
};

struct SceneTest : testing::Test {
    RecordingLog log;
    Scene scene{log, 1};
    Diary diary;

    // The returned call keeps its own copy of the text but points to the fixture, so it has to run
    // while the test lives.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { diary.push_back(what); };
    }
};

TEST_F(SceneTest, HiddenObjectsStartButOnlyShownOnesUpdate) {
    GameObject& menu = scene.Root().AddChild("menu");
    menu.SetActive(false);
    menu.AddChild("button").AddComponent<Diarist>(diary);
    scene.Root().AddChild("board").AddComponent<Diarist>(diary);
    // The button under the hidden menu is created and started like the board, but misses the
    // update.
    scene.RunFrame(0);
    EXPECT_THAT(diary, ElementsAre("create button", "create board", "start button", "start board",
                                   "update board"));
}

TEST_F(SceneTest, AComponentMayGoBeforeItsObject) {
    GameObject& board = scene.Root().AddChild("board");
    // Asked to go before its first frame, the component still starts and updates once. The second
    // frame must add nothing.
    board.AddComponent<Diarist>(diary).Destroy();
    scene.RunFrame(0);
    scene.RunFrame(0);
    EXPECT_THAT(diary, ElementsAre("create board", "start board", "update board", "destroy board"));
    EXPECT_EQ(board.GetComponent<Diarist>(), nullptr);
}

TEST_F(SceneTest, AnObjectAndItsTreeDieAtTheEndOfTheFrameAndHandlesKnowIt) {
    GameObject& menu = scene.Root().AddChild("menu");
    const Handle<Diarist> diarist = &menu.AddChild("button").AddComponent<Diarist>(diary);
    menu.Destroy();
    // Destroy has merely been asked for, so the handle and the search by path still find
    // everything.
    EXPECT_TRUE(diarist);
    EXPECT_EQ(scene.Root().Find("menu/button"), &diarist->Object());

    scene.RunFrame(0);
    EXPECT_EQ(diary.back(), "destroy button");
    EXPECT_EQ(scene.Root().Find("menu"), nullptr);
    // New objects may take over the places of the old ones. The old handle must not mistake them
    // for its own.
    scene.Root().AddChild("newcomer").AddChild("in the same slots").AddComponent<Diarist>(diary);
    EXPECT_FALSE(diarist);
    EXPECT_THROW(diarist->Object(), std::logic_error);
}

TEST_F(SceneTest, DelayedCallsKeepTheirOrderAndRhythmInOneLongFrame) {
    GameObject& root = scene.Root();
    root.After(1.2F, Note("made first"));
    // The inner call counts from the moment the outer one was due, 0.3 + 0.9 = 1.2, and not from
    // the end of the long frame. Due together with "made first", it comes second because it was
    // made later.
    root.After(0.3F, [&] { root.After(0.9F, Note("chained")); });
    // An exception is logged and must not keep the later calls from running.
    root.After(1.0F, [] { throw std::runtime_error("broken"); });
    root.After(1.3F, Note("too late"));
    scene.RunFrame(ToTicks(1.2F));
    EXPECT_THAT(diary, ElementsAre("made first", "chained"));
    EXPECT_THAT(log.errors, ElementsAre("broken"));
}

TEST_F(SceneTest, DelayedCallsEndWithTheirOwnerButTimedDestructionSurvivesCancelling) {
    GameObject& cancelled = scene.Root().AddChild("cancelled");
    GameObject& destroyed = scene.Root().AddChild("destroyed");
    cancelled.After(1, Note("cancelled"));
    destroyed.After(1, Note("destroyed"));
    scene.Root().After(1, Note("kept"));
    // Four fates: the first call is cancelled with its owner, the second dies with its object at
    // 0.5, the third runs at 1, and this one is cancelled at 2. The destruction due at 3 outlives
    // both cancellations, which leaves the root without children.
    scene.Root().After(3, Note("cancelled with all"));
    cancelled.DestroyAfter(3);
    destroyed.DestroyAfter(0.5F);
    scene.clock.Cancel(cancelled);
    scene.RunFor(2);
    scene.clock.CancelAll();
    scene.RunFor(2);
    EXPECT_THAT(diary, ElementsAre("kept"));
    EXPECT_TRUE(scene.Root().Children().empty());
}

TEST_F(SceneTest, ClearingDropsEveryObjectAndCall) {
    const Handle<GameObject> object = &scene.Root().AddChild("menu");
    object->After(1, Note("stale"));
    object->DestroyAfter(2);
    scene.Clear();
    EXPECT_FALSE(object);
    // False means that nothing is waiting any more, the timed destruction included.
    EXPECT_FALSE(scene.RunToNextCall());
}

TEST(Chance, ASeedReplaysAndRangesKeepTheirBounds) {
    Random first(7);
    Random second(7);
    std::map<int, int> seen;
    int swapped = 0;
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(first.Range(0, 1000), second.Range(0, 1000));
    for (int i = 0; i < 3000; ++i) {
        // The upper bound is left out: -1 to 2 gives -1, 0 and 1.
        ++seen[first.Range(-1, 2)];
        std::vector<int> pair{0, 1};
        first.Shuffle(pair);
        // Adds 1 when the pair was swapped. A fair shuffle swaps about half of 3000, and 120 is
        // more than four standard deviations. With a fixed seed the outcome is the same in each
        // run.
        swapped += pair[0];
    }
    EXPECT_THAT(seen, ElementsAre(testing::Key(-1), testing::Key(0), testing::Key(1)));
    EXPECT_NEAR(swapped, 1500, 120);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    // 1.5 and 2.5 both go to 2, and -7.5 goes to -8; 2.6 is no half and goes to the nearer 3.
    for (const auto& [value, whole] : {std::pair{1.5F, 2}, {2.5F, 2}, {2.6F, 3}, {-7.5F, -8}}) {
        EXPECT_EQ(RoundToInt(value), whole) << value;
    }
}

}  // namespace
}  // namespace tarnwick
