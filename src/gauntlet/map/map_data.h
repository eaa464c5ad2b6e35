#pragma once

#include <string>
#include <vector>

#include "meta/saving/saved_record.h"

namespace tarnwick {

/// A season's map as it is stored inside the run's record. A point is known by its index.
struct MapData : EncipheredRecord<MapData> {
    std::vector<int> pointTypes;
    std::vector<int> rows;
    std::vector<int> cols;
    /// For each back link, the point that owns it and the point that it leads to.
    std::vector<int> linkedBackPointsInts;
    std::vector<int> linkedBackPointsLinks;
    int currentMapPoint = -1;
    bool currentPointCompleted = false;
    int seasonsCompleted = 0;
    /// The shop's stock.
    std::vector<std::string> cardsNotYetPurchased;

    void Describe(RecordFields& fields);

    /// Throws a `DamagedRecord` unless the text holds a map that can be played to its boss.
    static MapData Read(std::string_view text);

private:
    bool PointsAreSound() const;
    bool LinksAreSound() const;
};

}  // namespace tarnwick
