/*
 * Takes pictures of the arena from its instructions through the draft to the progress screen,
 * after a battle in which the player only passes.
 */
#include "rig/play/arena.h"

#include "rig/play/battle.h"
#include "rig/play/menus.h"
#include "rig/tour/tour.h"

namespace tarnwick {

void VisitArena(Tour& tour) {
    tour.StartUp();
    OpenMode(tour, "Arena");
    tour.Wait(2);
    tour.TakePicture("arena-instructions");
    DismissNotice(tour);
    tour.TakePicture("arena-first-pick");
    // These picks stop short of a full draft, so an offer is left to select and DraftAll makes the
    // remaining picks.
    for (int pick = 0; pick < 14; ++pick) DraftOne(tour);
    tour.TakePicture("arena-draft");
    SelectOffer(tour, 2);
    tour.TakePicture("arena-zoom");
    tour.Tap("ArenaMenu/Zoom");
    DraftAll(tour);
    StartArenaFight(tour);
    tour.Wait(2);
    tour.TakePicture("arena-versus");
    PlayBattle(tour, [](const Player&) { return Move::Pass(); });
    tour.Wait(1);
    tour.TakePicture("arena-progress");
}

}  // namespace tarnwick
