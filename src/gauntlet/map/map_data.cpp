/*
 * Lists the fields of a stored map and refuses a record that could not be played to its end.
 * `Read` parses the text and then checks the points, the links, the hero's place and the season,
 * throwing at the first failure. Points and links are each spread over parallel lists, in which
 * equal positions belong together.
 */
#include "gauntlet/map/map_data.h"

#include <set>

#include "gauntlet/map/season_map.h"

namespace tarnwick {
namespace {

/// Far beyond any run, and low enough for the enemies' lives to be worked out.
constexpr int kMostSeasons = 1'000'000;

bool IsIndex(int value, int count) {
    return value >= 0 && value < count;
}

}  // namespace

void MapData::Describe(RecordFields& fields) {
    fields("pointTypes", pointTypes);
    fields("rows", rows);
    fields("cols", cols);
    fields("linkedBackPointsInts", linkedBackPointsInts);
    fields("linkedBackPointsLinks", linkedBackPointsLinks);
    fields("currentMapPoint", currentMapPoint);
    fields("currentPointCompleted", currentPointCompleted);
    fields("seasonsCompleted", seasonsCompleted);
    fields("cardsNotYetPurchased", cardsNotYetPurchased);
}

MapData MapData::Read(std::string_view text) {
    // Text that cannot be parsed becomes an empty map, which the next check refuses because it has
    // no point in column 0.
    const MapData map = CreateFromJSONString(text).value_or(MapData{});
    if (!map.PointsAreSound()) throw DamagedRecord("its map has impossible points");
    if (!map.LinksAreSound()) throw DamagedRecord("its map has impossible paths");
    // An index of -1 is valid: the hero has not entered the map yet.
    if (map.currentMapPoint != -1 && !IsIndex(map.currentMapPoint, Count(map.pointTypes))) {
        throw DamagedRecord("its hero stands off the map");
    }
    if (!IsIndex(map.seasonsCompleted, kMostSeasons)) throw DamagedRecord("it has no such season");
    return map;
}

bool MapData::PointsAreSound() const {
    // The loop below uses one index for all three lists, so their lengths must agree first.
    if (rows.size() != pointTypes.size() || cols.size() != pointTypes.size()) return false;
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < Count(pointTypes); ++i) {
        const bool isBoss = pointTypes[i] == static_cast<int>(RogueLikePointType::BossEncounter);
        // A boss must stand in the boss column, and nothing else may. `emplace` reports false for
        // a cell already taken, so two points at column 3, row 2 are refused.
        if (!IsIndex(pointTypes[i], Count(EnumNames<RogueLikePointType>())) ||
            !IsIndex(cols[i], SeasonMap::kColumns) || !IsIndex(rows[i], SeasonMap::kRows) ||
            isBoss != (cols[i] == SeasonMap::kBossColumn) ||
            !cells.emplace(cols[i], rows[i]).second) {
            return false;
        }
    }
    return Contains(cols, 0);
}

bool MapData::LinksAreSound() const {
    if (linkedBackPointsInts.size() != linkedBackPointsLinks.size()) return false;
    for (int link = 0; link < Count(linkedBackPointsInts); ++link) {
        const int owner = linkedBackPointsInts[link];
        const int target = linkedBackPointsLinks[link];
        if (!IsIndex(owner, Count(cols)) || !IsIndex(target, Count(cols))) return false;
        // Links go back exactly one column: a point in column 5 may only lead to column 4.
        if (cols[target] != cols[owner] - 1) return false;
    }
    // Past column 0 each point needs a way in, and before the boss column each needs a way on.
    // Together these leave no dead end on the way to the boss.
    for (int point = 0; point < Count(cols); ++point) {
        if (cols[point] > 0 && !Contains(linkedBackPointsInts, point)) return false;
        if (cols[point] < SeasonMap::kBossColumn && !Contains(linkedBackPointsLinks, point)) {
            return false;
        }
    }
    return true;
}

}  // namespace tarnwick
