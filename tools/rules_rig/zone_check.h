#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/forward.h"

namespace tarnwick {

using Zone = std::pair<std::string, std::vector<Card*>>;

/// Every zone of a side with its cards, under the names that scenarios use.
std::vector<Zone> ZonesOf(const Player& side);

/// Logs an error for each card that stands in two zones, or twice in one.
void CheckZones(GameControl& gc);

}  // namespace tarnwick
