#pragma once

#include "platform/base/named_enum.h"

namespace tarnwick {

/// The places of the world map. Saves and translations hold these names.
TARNWICK_ENUM(LocationID, ForestCrossRoad, BardAndBladeInn, CouncilOfMages, PortHaven, Neem, Helm,
              MouthLanding, Talak, GypsieCamp, KarimPalace, EndarianTomb)

}  // namespace tarnwick
