#pragma once

#include "engine/core/forward.h"
#include "gauntlet/map/season_map.h"

// What a plain, sensible player chooses between battles, going by what the screens show.

namespace tarnwick {

class RogueLikeDeckMenu;

/// How welcome the card is in a deck. One that would be better left out is below 0.
int Appeal(const Card* card);
/// Whether a campsite's rest would not be wasted.
bool NeedsRest(const RogueLikeDeckMenu& run);
/// The first step of the most promising way to the boss.
PointIndex ChooseNextPoint(const SeasonMap& map, const RogueLikeDeckMenu& run);

}  // namespace tarnwick
