/*
 * Builds a season's map column by column, tells which points the hero may enter next, and turns
 * the map into a record and back. GeneratePoints appends each column after the one before it,
 * because new points store the indexes of earlier ones as links. Nothing links forward: a point
 * lies ahead when it links back to the current one. Links and the hero's place are indexes into
 * allMapPoints, so linked points must not be removed or reordered.
 */
#include "gauntlet/map/season_map.h"

#include <ranges>

#include "gauntlet/map/map_data.h"
#include "platform/base/random.h"

namespace tarnwick {
namespace {

using enum RogueLikePointType;

constexpr int kBossRow = 3;
constexpr int kLastCampColumn = SeasonMap::kBossColumn - 1;
constexpr int kFirstLootColumn = 5;
constexpr int kLastLootColumn = 10;

RogueLikePointType RollPointType(int column, Random& random) {
    // A whole column of campsites follows this one.
    if (column == kLastCampColumn - 1) {
        return random.Pick(std::vector{Unknown, Shop, EasyEncounter, MediumEncounter});
    }
    return random.Pick(std::vector{Unknown, Shop, CampSite, EasyEncounter, MediumEncounter});
}

}  // namespace

bool RogueLikePoint::IsBattle() const {
    return pointType == EasyEncounter || pointType == MediumEncounter || pointType == BossEncounter;
}

// The bounds are running totals, so the tests must stay in rising order. A roll of 30 fails the
// first and passes the second, giving a shop. The shares are 25, 10, 5, 20 and 40 in 100.
RogueLikePointType UnknownPointOutcome(int roll) {
    if (roll <= 25) return EasyEncounter;
    if (roll <= 35) return Shop;
    if (roll <= 40) return Loot;
    if (roll <= 60) return CampSite;
    return Unknown;
}

void SeasonMap::GeneratePoints(Random& random) {
    allMapPoints.clear();
    // The old index would name an unrelated point among the new ones.
    playerCurrentPoint.reset();
    const int lootColumn = random.Range(kFirstLootColumn, kLastLootColumn + 1);

    AddFirstColumn(random);
    for (int column = 1; column < kBossColumn; ++column) {
        // Campsites fill the column before the boss in every season, and column 1 as well while no
        // season is completed. The loot column lies from 5 to 10, so it never meets either.
        if (column == kLastCampColumn || (column == 1 && seasonsCompleted == 0)) {
            CopyPreviousColumn(column, CampSite);
        } else if (column == lootColumn) {
            CopyPreviousColumn(column, Loot);
        } else {
            AddRandomColumn(column, random);
        }
    }
    allMapPoints.push_back(
        {BossEncounter, kBossRow, kBossColumn, GetPointsInColumn(kLastCampColumn)});
}

// Range leaves out its upper bound, hence the 1 added. maxPointsPerLine must not exceed kRows, or
// FindEmptyRowInColumn has no row left to pick.
int SeasonMap::RollPointCount(Random& random) const {
    return random.Range(kLeastPointsPerLine, maxPointsPerLine + 1);
}

void SeasonMap::AddFirstColumn(Random& random) {
    for (int left = RollPointCount(random); left > 0; --left) {
        allMapPoints.push_back({EasyEncounter, FindEmptyRowInColumn(0, random), 0, {}});
    }
}

void SeasonMap::CopyPreviousColumn(int column, RogueLikePointType type) {
    for (const PointIndex previous : GetPointsInColumn(column - 1)) {
        allMapPoints.push_back({type, allMapPoints[previous].row, column, {previous}});
    }
}

void SeasonMap::AddRandomColumn(int column, Random& random) {
    for (int left = RollPointCount(random); left > 0; --left) {
        const int row = FindEmptyRowInColumn(column, random);
        allMapPoints.push_back({RollPointType(column, random), row, column, {}});
    }
    // Collected once all the points stand, and by rising row, an order the linking relies on.
    const std::vector<PointIndex> points = GetPointsInColumn(column);
    for (const PointIndex point : points) {
        LinkBack(point, random);
        AvoidTwoStopsInARow(allMapPoints[point], random);
    }
    // This needs a pass of its own: the links Widen adds would raise the least row for points
    // still waiting for LinkBack.
    for (const PointIndex point : points) Widen(allMapPoints[point]);
}

// One link is certain; further ones come with chances of 1 in 2, 1 in 4, 1 in 6.
void SeasonMap::LinkBack(PointIndex point, Random& random) {
    int odds = 0;
    do {
        const std::optional<PointIndex> previous = GetNextPreviousValidPointFromPoint(point);
        if (!previous) return;
        allMapPoints[point].linkedBackPoints.push_back(*previous);
        odds += 2;
    } while (random.Range(0, odds) == 0);
}

// The lowest point not yet linked whose link would cross none of the other points' links.
std::optional<PointIndex> SeasonMap::GetNextPreviousValidPointFromPoint(PointIndex point) const {
    const RogueLikePoint& own = allMapPoints[point];
    // Points in higher rows have no links yet, so the bound comes from lower ones. Suppose the
    // column before has rows 1, 3 and 4: if the first point links to 1 and 3, the second starts at
    // 3, which both then share. The bound is 0 or the row of an existing point, so a first link is
    // found.
    int leastRow = 0;
    for (const PointIndex other : GetPointsInColumn(own.col)) {
        if (other == point) continue;
        for (const PointIndex link : allMapPoints[other].linkedBackPoints) {
            leastRow = std::max(leastRow, allMapPoints[link].row);
        }
    }
    for (const PointIndex previous : GetPointsInColumn(own.col - 1)) {
        if (allMapPoints[previous].row >= leastRow && !Contains(own.linkedBackPoints, previous)) {
            return previous;
        }
    }
    return std::nullopt;
}

// Reads the links, so LinkBack must run first. A medium encounter counts as a stop too, and the
// new roll replaces whatever type the point had.
void SeasonMap::AvoidTwoStopsInARow(RogueLikePoint& point, Random& random) const {
    for (const PointIndex link : point.linkedBackPoints) {
        const RogueLikePointType before = allMapPoints[link].pointType;
        if (before == Shop || before == CampSite || before == MediumEncounter) {
            point.pointType = random.Pick(std::vector{Unknown, EasyEncounter});
        }
    }
}

// Gives every point of the column before a way forward. The links were made by rising row.
void SeasonMap::Widen(RogueLikePoint& point) const {
    // A copy, since push_back may move the list being walked. With rows 1, 3 and 4 before and
    // links to 1 and 3, link 3 adds 4, then link 1 adds 3 and 4 again. The column's lowest point
    // starts from the lowest row before it, so it ends up linked to that whole column.
    const std::vector<PointIndex> links = point.linkedBackPoints;
    for (const PointIndex link : std::views::reverse(links)) {
        for (const PointIndex previous : GetPointsInColumn(point.col - 1)) {
            if (allMapPoints[previous].row > allMapPoints[link].row) {
                point.linkedBackPoints.push_back(previous);
            }
        }
    }
}

int SeasonMap::FindEmptyRowInColumn(int column, Random& random) const {
    std::vector<int> freeRows;
    for (int row = 0; row < kRows; ++row) {
        if (!FindRogueLikePoint(column, row)) freeRows.push_back(row);
    }
    return random.Pick(freeRows);
}

std::vector<PointIndex> SeasonMap::GetPointsInColumn(int column) const {
    std::vector<PointIndex> points;
    for (int row = 0; row < kRows; ++row) {
        if (const auto point = FindRogueLikePoint(column, row)) points.push_back(*point);
    }
    return points;
}

std::optional<PointIndex> SeasonMap::FindRogueLikePoint(int column, int row) const {
    for (PointIndex point = 0; point < Count(allMapPoints); ++point) {
        if (allMapPoints[point].col == column && allMapPoints[point].row == row) return point;
    }
    return std::nullopt;
}

const RogueLikePoint& SeasonMap::CurrentPoint() const {
    return allMapPoints.at(playerCurrentPoint.value());
}

bool SeasonMap::IsReachable(PointIndex point) const {
    const std::vector<PointIndex>& links = allMapPoints.at(point).linkedBackPoints;
    // Before the first move only points without back links qualify, which are those of column 0.
    return playerCurrentPoint ? Contains(links, *playerCurrentPoint) : links.empty();
}

// The current point is tested first because CurrentPoint throws without one.
bool SeasonMap::IsBattleOwed() const {
    return playerCurrentPoint && CurrentPoint().IsBattle() && !playerCurrentPointCompleted;
}

MapData SeasonMap::ToRecord() const {
    MapData record;
    for (PointIndex index = 0; index < Count(allMapPoints); ++index) {
        const RogueLikePoint& point = allMapPoints[index];
        record.pointTypes.push_back(static_cast<int>(point.pointType));
        record.rows.push_back(point.row);
        record.cols.push_back(point.col);
        // Links become pairs in two parallel lists: point 5 with links to 2 and 3 adds 5, 5 to one
        // and 2, 3 to the other.
        for (const PointIndex link : point.linkedBackPoints) {
            record.linkedBackPointsInts.push_back(index);
            record.linkedBackPointsLinks.push_back(link);
        }
    }
    record.currentMapPoint = playerCurrentPoint.value_or(-1);
    record.currentPointCompleted = playerCurrentPoint && playerCurrentPointCompleted;
    record.seasonsCompleted = seasonsCompleted;
    return record;
}

// Reverses ToRecord. Links are added after all the points, since each names its owner by index.
// The lists of types, rows and columns must be equally long.
void SeasonMap::Restore(const MapData& record) {
    allMapPoints.clear();
    for (int i = 0; i < Count(record.pointTypes); ++i) {
        const auto type = static_cast<RogueLikePointType>(record.pointTypes[i]);
        allMapPoints.push_back({type, record.rows[i], record.cols[i], {}});
    }
    for (int link = 0; link < Count(record.linkedBackPointsInts); ++link) {
        allMapPoints[record.linkedBackPointsInts[link]].linkedBackPoints.push_back(
            record.linkedBackPointsLinks[link]);
    }
    playerCurrentPoint.reset();
    if (record.currentMapPoint >= 0) playerCurrentPoint = record.currentMapPoint;
    playerCurrentPointCompleted = playerCurrentPoint && record.currentPointCompleted;
    seasonsCompleted = record.seasonsCompleted;
}

}  // namespace tarnwick
