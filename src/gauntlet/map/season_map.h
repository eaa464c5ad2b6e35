#pragma once

#include <optional>
#include <vector>

#include "platform/base/named_enum.h"

namespace tarnwick {

class Random;
struct MapData;

// Saves hold the values.
TARNWICK_ENUM(RogueLikePointType, Unknown, Shop, Loot, CampSite, EasyEncounter, MediumEncounter,
              BossEncounter)

/// A point's index in `SeasonMap::allMapPoints`. Unlike a pointer, it outlasts a reload of the run.
using PointIndex = int;

struct RogueLikePoint {
    RogueLikePointType pointType = RogueLikePointType::Unknown;
    int row = 0;
    int col = 0;
    /// The points of the column before from which this one can be reached. One may stand twice.
    std::vector<PointIndex> linkedBackPoints;

    bool IsBattle() const;
    bool operator==(const RogueLikePoint&) const = default;
};

/// What an unknown point turns out to be on a roll from 1 to 100. `Unknown` is a random event.
RogueLikePointType UnknownPointOutcome(int roll);

/// One season's points and paths, and where the hero stands on them.
class SeasonMap {
public:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 6;
    static constexpr int kBossColumn = kColumns - 1;
    static constexpr int kLeastPointsPerLine = 2;

    /// Column by column.
    std::vector<RogueLikePoint> allMapPoints;
    int maxPointsPerLine = 4;
    /// Nothing at the start of a season.
    std::optional<PointIndex> playerCurrentPoint;
    bool playerCurrentPointCompleted = false;
    int seasonsCompleted = 0;

    /// Replaces the points with new ones, on none of which the hero stands.
    void GeneratePoints(Random& random);

    /// By rising row.
    std::vector<PointIndex> GetPointsInColumn(int column) const;
    std::optional<PointIndex> FindRogueLikePoint(int column, int row) const;
    /// Throws when the hero stands on none.
    const RogueLikePoint& CurrentPoint() const;
    /// Whether a path leads there from where the hero stands.
    bool IsReachable(PointIndex point) const;
    /// Whether the hero has entered a battle's point and not fought there.
    bool IsBattleOwed() const;

    /// All but the shop's stock.
    MapData ToRecord() const;
    void Restore(const MapData& record);

private:
    int FindEmptyRowInColumn(int column, Random& random) const;
    std::optional<PointIndex> GetNextPreviousValidPointFromPoint(PointIndex point) const;
    int RollPointCount(Random& random) const;
    void AddFirstColumn(Random& random);
    void CopyPreviousColumn(int column, RogueLikePointType type);
    void AddRandomColumn(int column, Random& random);
    void LinkBack(PointIndex point, Random& random);
    void AvoidTwoStopsInARow(RogueLikePoint& point, Random& random) const;
    void Widen(RogueLikePoint& point) const;
};

}  // namespace tarnwick
