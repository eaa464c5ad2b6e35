#pragma once

#include "campaign/arena/arena_menu.h"
#include "rig/driver.h"

namespace tarnwick {

ArenaMenu& ArenaOf(Driver& driver);
/// From the title screen, and past the notice that greets the player.
void OpenArena(Driver& driver);
/// Taps the offer in that place, from 0.
void SelectOffer(Driver& driver, int place);
/// Makes one pick, going by cost and kind alone.
void DraftOne(Driver& driver);
void DraftAll(Driver& driver);
void StartArenaFight(Driver& driver);

}  // namespace tarnwick
