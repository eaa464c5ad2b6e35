#include "campaign/puzzles/puzzle.h"
#include "rig/play/menus.h"
#include "rig/tour/tour.h"

namespace tarnwick {

void VisitPuzzles(Tour& tour) {
    tour.StartUp();
    OpenMode(tour, "Puzzles");
    const std::vector<Puzzle*> puzzles = tour.Service<Catalog>().All<Puzzle>();
    tour.Wait(1);
    tour.TakePicture("puzzles");
    tour.Tap(puzzles.back()->battleID);
    tour.Wait(1);
    tour.TakePicture("puzzle-introduction");
}

}  // namespace tarnwick
