/*
 * Photographs the puzzle list after the first puzzle is won by its stored solution, then the last
 * puzzle as it opens.
 */
#include "rig/play/puzzles.h"

#include "rig/play/menus.h"
#include "rig/tour/tour.h"

namespace tarnwick {

void VisitPuzzles(Tour& tour) {
    tour.StartUp();
    OpenMode(tour, "Puzzles");
    const std::vector<Puzzle*> puzzles = tour.Service<Catalog>().All<Puzzle>();
    StartPuzzle(tour, *puzzles.front());
    PlayBattle(tour, SolutionOf(*puzzles.front()));
    tour.TakePicture("puzzles");
    tour.Tap(puzzles.back()->battleID);
    tour.Wait(1);
    tour.TakePicture("puzzle-introduction");
    Confirm(tour);
    // The options are opened only once the battle is ready for a move.
    WaitForMove(tour);
    tour.Wait(2);
    tour.TakePicture("puzzle-battle");
    OpenOptions(tour);
    tour.Wait(1);
    tour.TakePicture("options-in-battle");
}

}  // namespace tarnwick
