/*
 * Starts a puzzle from its list, feeds its stored solution to a battle one step at a time, and
 * looks for the mark of a solved one.
 */
#include "rig/play/puzzles.h"

#include <fmt/core.h>

#include "rig/play/menus.h"

namespace tarnwick {

void StartPuzzle(Driver& driver, const Puzzle& puzzle) {
    driver.Tap(puzzle.battleID);
    Confirm(driver);
}

Strategy SolutionOf(const Puzzle& puzzle) {
    // The puzzle is held by reference, so it must outlive the strategy.
    return [&puzzle, next = 0](const Player& player) mutable {
        if (next == Count(puzzle.solution)) {
            throw std::runtime_error(puzzle.battleID + ": the solution does not win");
        }
        // The count moves on before the check, so a first step that fails is reported as move 1.
        const SolutionStep& step = puzzle.solution[next++];
        if (const std::optional<Move> move = step.LegalMoveOf(player)) return *move;
        throw std::runtime_error(
            fmt::format("{}: move {} is not allowed: {}", puzzle.battleID, next, step.text));
    };
}

bool IsMarkedSolved(Driver& driver, const Puzzle& puzzle) {
    return driver.Find(puzzle.battleID + "/Completed") != nullptr;
}

}  // namespace tarnwick
