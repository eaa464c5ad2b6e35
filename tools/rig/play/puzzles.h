#pragma once

#include "campaign/puzzles/puzzle.h"
#include "rig/play/battle.h"

namespace tarnwick {

/// From the list of puzzles: taps the puzzle and confirms its introduction.
void StartPuzzle(Driver& driver, const Puzzle& puzzle);

/// Plays the puzzle's stored solution. It throws at a step that the rules do not allow, and when
/// it is asked for a move after the last.
Strategy SolutionOf(const Puzzle& puzzle);

/// Whether the list of puzzles shows the mark on this one.
bool IsMarkedSolved(Driver& driver, const Puzzle& puzzle);

}  // namespace tarnwick
