#pragma once

#include <string_view>

#include "gauntlet/map/season_map.h"
#include "gauntlet/rogue_like_menu.h"
#include "rig/play/gauntlet.h"

// For tests and pictures: a Gauntlet run that meets the places they want to see.

namespace tarnwick {

/// From the title screen, with no run stored. Ends on the run screen of a new Warrior.
void StageRun(Driver& driver);
/// Puts the hero before the season's first point, gives it that type, and taps it.
void StagePoint(Driver& driver, RogueLikePointType type);
/// Meets the event of that identifier.
void StageEvent(Driver& driver, std::string_view uniqueID);
/// Taps one of the event's options, counted from 0.
void ChooseStagedOption(Driver& driver, int option);

}  // namespace tarnwick
