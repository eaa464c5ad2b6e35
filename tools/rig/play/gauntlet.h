#pragma once

#include "engine/core/enums.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "rig/driver.h"

// Finding one's way through the Gauntlet, by taps alone.

namespace tarnwick {

RogueLikeMenu& GauntletOf(Driver& driver);
RogueLikeDeckMenu& RunOf(Driver& driver);
RogueLikeMap& MapOf(Driver& driver);

/// From hero creation. Ends on the run screen.
void StartRun(Driver& driver, HeroClass heroClass = HeroClass::Warrior);
/// From the run screen: taps the forward arrow, gives up any offer, and waits out the slide.
void GoToMap(Driver& driver);
void TapPoint(Driver& driver, PointIndex point);
/// Taps the point, and waits until it has opened.
void EnterPoint(Driver& driver, PointIndex point);

}  // namespace tarnwick
