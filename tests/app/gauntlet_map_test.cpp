/*
 * Generates season maps from seeds, checks the rules of their columns and links, and sends them
 * through their saved record and back. CheckPaths looks at the map as a whole, while IsCopy and
 * CheckRandomColumn each judge one column against the one before it. The later tests damage a good
 * record in one way at a time, which reading must refuse, and count the outcomes of an unknown
 * point. The same seed gives the same map, so a failing seed can be run again.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "gauntlet/map/map_data.h"
#include "gauntlet/map/season_map.h"
#include "platform/base/random.h"

namespace tarnwick {
namespace {

using enum RogueLikePointType;

// The seed also picks the settings: 0 to 2 seasons and 2 to 6 points per line. Seed 7, for
// example, gives one season and at most four points.
SeasonMap Generated(int seed) {
    Random random(seed);
    SeasonMap map;
    map.seasonsCompleted = seed % 3;
    map.maxPointsPerLine = 2 + seed % 5;
    map.GeneratePoints(random);
    return map;
}

// A copied column has one point for each point before it, in the same order and row, linked back
// to that point alone.
bool IsCopy(const SeasonMap& map, int column, RogueLikePointType type) {
    const std::vector<PointIndex> before = map.GetPointsInColumn(column - 1);
    std::vector<RogueLikePoint> expected;
    std::vector<RogueLikePoint> found;
    for (const PointIndex point : before) {
        expected.push_back({type, map.allMapPoints[point].row, column, {point}});
    }
    for (const PointIndex point : map.GetPointsInColumn(column)) {
        found.push_back(map.allMapPoints[point]);
    }
    return found == expected;
}

/// Whether the links are some rising first ones, each followed, from the last back to the first,
/// by every point before that lies higher: links to rows 1 and 3 become 1, 3, 5, 3, 5.
bool IsWidened(const SeasonMap& map, const std::vector<PointIndex>& links,
               const std::vector<PointIndex>& before) {
    const auto row = [&map](PointIndex point) { return map.allMapPoints[point].row; };
    // The map does not tell how many links were drawn, so each possible number is tried. With rows
    // 1, 3 and 5 before and two links drawn to 1 and 3, the 3 adds 5 and then the 1 adds 3 and 5.
    for (int drawn = 1; drawn <= Count(links); ++drawn) {
        std::vector<PointIndex> expected(links.begin(), links.begin() + drawn);
        for (int link = drawn - 1; link >= 0; --link) {
            for (const PointIndex other : before) {
                if (row(other) > row(links[link])) expected.push_back(other);
            }
        }
        if (expected == links) return true;
    }
    return false;
}

/// The links that were drawn rise from the lowest row; the widening then repeats or goes on.
void CheckRandomColumn(const SeasonMap& map, int column) {
    const std::vector<PointIndex> before = map.GetPointsInColumn(column - 1);
    int lowestRow = 0;
    for (const PointIndex index : map.GetPointsInColumn(column)) {
        const RogueLikePoint& point = map.allMapPoints[index];
        ASSERT_THAT(point.pointType, testing::Not(testing::AnyOf(Loot, BossEncounter)));
        // Column 14 consists of campsites, so the one before it may not have any.
        ASSERT_FALSE(column == 13 && point.pointType == CampSite);

        const RogueLikePoint& first = map.allMapPoints[point.linkedBackPoints.at(0)];
        // The first link decides what may follow: after a shop, a campsite or a medium encounter
        // comes only an unknown point or an easy encounter.
        if (Contains(std::vector{Shop, CampSite, MediumEncounter}, first.pointType)) {
            ASSERT_THAT(point.pointType, testing::AnyOf(Unknown, EasyEncounter));
        }
        ASSERT_GE(first.row, lowestRow);
        lowestRow = first.row;
        for (const PointIndex other : before) {
            // A point is linked to the row of its first link and to each higher one in the column
            // before, and to none below.
            ASSERT_EQ(Contains(point.linkedBackPoints, other),
                      map.allMapPoints[other].row >= first.row);
        }
        ASSERT_TRUE(IsWidened(map, point.linkedBackPoints, before));
    }
}

void CheckPaths(const SeasonMap& map) {
    std::set<std::pair<int, int>> cells;
    std::set<PointIndex> leadOn;
    for (const RogueLikePoint& point : map.allMapPoints) {
        ASSERT_TRUE(cells.emplace(point.col, point.row).second);
        ASSERT_EQ(point.linkedBackPoints.empty(), point.col == 0);
        ASSERT_TRUE(point.col > 0 || point.pointType == EasyEncounter);
        for (const PointIndex link : point.linkedBackPoints) {
            ASSERT_EQ(map.allMapPoints.at(link).col, point.col - 1);
            leadOn.insert(link);
        }
    }
    ASSERT_TRUE(std::ranges::is_sorted(map.allMapPoints, {}, &RogueLikePoint::col));
    // Every point but the boss is linked to by a later one, so no path ends early. Each link goes
    // back exactly one column, and nothing can link to the boss in the last column.
    ASSERT_EQ(Count(map.allMapPoints) - 1, static_cast<int>(leadOn.size()));
    ASSERT_EQ(map.allMapPoints.back(),
              (RogueLikePoint{BossEncounter, 3, 15, map.GetPointsInColumn(14)}));
}

TEST(GauntletMapLongTest, ThousandsOfMapsKeepTheirRulesAndComeBackFromTheirRecord) {
    std::set<int> lootColumns;
    // An assertion that fails in a helper leaves only that helper. The look at HasFailure is what
    // stops the loop at the first bad seed.
    for (int seed = 0; seed < 5000 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        SeasonMap map = Generated(seed);
        CheckPaths(map);
        const int loot = std::ranges::find(map.allMapPoints, Loot, &RogueLikePoint::pointType)->col;
        lootColumns.insert(loot);
        for (int column = 0; column < 15; ++column) {
            ASSERT_GE(Count(map.GetPointsInColumn(column)), 2);
            ASSERT_LE(Count(map.GetPointsInColumn(column)), map.maxPointsPerLine);
            // Column 14 is always a copy made of campsites, column 1 only while no season has been
            // completed. The boss in column 15 is left to CheckPaths.
            if (column == 14 || (column == 1 && map.seasonsCompleted == 0)) {
                ASSERT_TRUE(IsCopy(map, column, CampSite));
            } else if (column == loot) {
                ASSERT_TRUE(IsCopy(map, column, Loot));
            } else if (column > 0) {
                CheckRandomColumn(map, column);
            }
        }

        // Every fourth seed keeps the map without a current point. The completed flag is then lost
        // in the record: seed 4 sets it and reads back false, seed 6 has a point and reads back
        // true.
        if (seed % 4 > 0) map.playerCurrentPoint = seed % Count(map.allMapPoints);
        map.playerCurrentPointCompleted = seed % 2 == 0;
        // Restoring starts from a different map, so anything it failed to replace would show in
        // the comparison.
        SeasonMap loaded = Generated(seed + 1);
        loaded.Restore(MapData::Read(map.ToRecord().SaveToString()));
        ASSERT_EQ(loaded.allMapPoints, map.allMapPoints);
        ASSERT_EQ(loaded.playerCurrentPoint, map.playerCurrentPoint);
        ASSERT_EQ(loaded.playerCurrentPointCompleted, seed % 4 == 2);
        ASSERT_EQ(loaded.seasonsCompleted, map.seasonsCompleted);
    }
    // Over all the seeds the loot must have stood in each column from 5 to 10 and in no other.
    EXPECT_THAT(lootColumns, testing::ElementsAre(5, 6, 7, 8, 9, 10));
}

TEST(GauntletMap, ARecordThatCannotBePlayedToItsBossIsDamaged) {
    // Each entry spoils one thing in a fresh good record. The two lists of links run in parallel,
    // one holding the point and the other where it leads back to, which is why the dead end
    // removes the last entry of both.
    const std::map<std::string, void (*)(MapData&)> damages = {
        {"short list", [](MapData& map) { map.rows.pop_back(); }},
        {"no such type", [](MapData& map) { map.pointTypes[0] = 7; }},
        {"no such row", [](MapData& map) { map.rows[0] = 6; }},
        {"shared cell", [](MapData& map) { map.rows[0] = map.rows[1]; }},
        {"no boss", [](MapData& map) { map.pointTypes.back() = 1; }},
        {"link off the map", [](MapData& map) { map.linkedBackPointsLinks[0] = 999; }},
        {"link within a column",
         [](MapData& map) { map.linkedBackPointsLinks[0] = map.linkedBackPointsInts[0]; }},
        {"dead end",
         [](MapData& map) {
             map.linkedBackPointsInts.pop_back();
             map.linkedBackPointsLinks.pop_back();
         }},
        {"hero off the map", [](MapData& map) { map.currentMapPoint = -2; }},
        {"season", [](MapData& map) { map.seasonsCompleted = -1; }},
    };
    // Shows that the record is good before it is damaged; otherwise the refusals below would prove
    // nothing.
    EXPECT_NO_THROW(MapData::Read(Generated(1).ToRecord().SaveToString()));
    EXPECT_THROW(MapData::Read(""), DamagedRecord);
    for (const auto& [name, damage] : damages) {
        MapData record = Generated(1).ToRecord();
        damage(record);
        EXPECT_THROW(MapData::Read(record.SaveToString()), DamagedRecord) << name;
    }
}

TEST(GauntletMap, AnUnknownPointKeepsItsOdds) {
    std::map<RogueLikePointType, int> odds;
    // Each roll from 1 to 100 comes once, so the counts are exact percentages and add up to 100.
    for (int roll = 1; roll <= 100; ++roll) ++odds[UnknownPointOutcome(roll)];
    const std::map<RogueLikePointType, int> expected = {
        {EasyEncounter, 25}, {Shop, 10}, {Loot, 5}, {CampSite, 20}, {Unknown, 40}};
    EXPECT_EQ(odds, expected);
}

}  // namespace
}  // namespace tarnwick
