/*
 * Checks path finding on a polygon of ground with blocks cut out of it. Hand-made shapes come
 * first, where the shortest way can be worked out and its corners compared exactly. A seeded
 * random walk over a crooked shape then checks that no sampled point of a way leaves the ground.
 */
#include <gmock/gmock.h>

#include "platform/base/random.h"
#include "platform/paths/walkable_area.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Polygon Box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

/// A U of 100 by 100 that opens upwards, with a block in its left arm.
WalkableArea Horseshoe() {
    // The left arm is 40 wide, and the block leaves a gap of 10 on its left and 5 on its right.
    return {{{0, 0}, {100, 0}, {100, 100}, {60, 100}, {60, 30}, {40, 30}, {40, 100}, {0, 100}},
            {Box(10, 50, 35, 70)}};
}

TEST(WalkableAreaTest, GoesTheShortWayRoundObstaclesAndBays) {
    const WalkableArea area = Horseshoe();
    EXPECT_THAT(area.FindPath({5, 5}, {95, 20}), ElementsAre(Vec2{5, 5}, Vec2{95, 20}));
    // The way turns at the block's own corners. Its left side at x = 10 is 5 away and its right
    // side at x = 35 is 20 away, so left is shorter.
    EXPECT_THAT(area.FindPath({15, 90}, {15, 40}),
                ElementsAre(Vec2{15, 90}, Vec2{10, 70}, Vec2{10, 50}, Vec2{15, 40}));
    EXPECT_THAT(area.FindPath({20, 90}, {80, 90}),
                ElementsAre(Vec2{20, 90}, Vec2{35, 70}, Vec2{40, 30}, Vec2{60, 30}, Vec2{80, 90}));
    // The straight line would touch two corners, and cross nothing but the block between them.
    EXPECT_GT(area.FindPath({5, 46}, {40, 74}).size(), 2);
}

TEST(WalkableAreaTest, APointOffTheGroundStandsForTheNearestOneOnIt) {
    const WalkableArea area = Horseshoe();
    // Off the ground may mean outside it, in the bay between the arms, or within a block. (55, 65)
    // lies in the bay, 5 from the right arm and 15 from the left; (12, 60) lies in the block, 2
    // from its left side.
    EXPECT_EQ(area.FindPath({5, 5}, {-50, 25}).back(), (Vec2{0, 25}));
    EXPECT_EQ(area.NearestTo({130, -40}), (Vec2{100, 0}));
    EXPECT_EQ(area.NearestTo({55, 65}), (Vec2{60, 65}));
    EXPECT_EQ(area.NearestTo({12, 60}), (Vec2{10, 60}));
}

TEST(WalkableAreaTest, AWallAcrossTheGroundCutsItInTwo) {
    // The wall sticks out 10 beyond both edges, so no gap is left at either end.
    const WalkableArea area(Box(0, 0, 100, 100), {Box(40, -10, 60, 110)});
    EXPECT_THAT(area.FindPath({10, 50}, {90, 50}), IsEmpty());
    EXPECT_EQ(area.NearestTo({45, 200}), (Vec2{40, 100}));
}

TEST(WalkableAreaTest, NoWayEverLeavesTheGround) {
    // The blocks overlap: the corner (-180, -40) of the second lies inside the first.
    const WalkableArea area(
        {{-383, -41}, {-291, 173}, {141, 161}, {157, -19}, {385, 63}, {31, -237}},
        {{{-255, -33}, {-222, 8}, {-157, -8}, {-171, -92}}, {{-180, -40}, {-90, 13}, {-77, -61}}});
    Random random(1);
    Vec2 from;
    for (int walk = 0; walk < 300; ++walk) {
        const Vec2 to{random.Range(-450.0F, 450.0F), random.Range(-300.0F, 300.0F)};
        const std::vector<Vec2> way = area.FindPath(from, to);
        ASSERT_FALSE(way.empty()) << walk;
        for (std::size_t leg = 1; leg < way.size(); ++leg) {
            for (float along = 0; along <= 1; along += 0.05F) {
                ASSERT_TRUE(area.Contains(Lerp(way[leg - 1], way[leg], along))) << walk;
            }
        }
        // The target may lie off the ground, so the next walk starts from the point actually
        // reached.
        from = way.back();
    }
}

}  // namespace
}  // namespace tarnwick
