/*
 * Fills one entry of the puzzle list and passes a press on it to the puzzles menu. The menu calls
 * `Show` on each icon it clones, which ties the icon to its puzzle.
 */
#include "campaign/puzzles/puzzle_icon.h"

#include "campaign/puzzles/puzzle.h"
#include "campaign/puzzles/puzzles_menu.h"
#include "engine/cards/hero.h"
#include "meta/hub/menu_system.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"

namespace tarnwick {

void PuzzleIcon::Describe(Fields& fields) {
    fields.Required("buttonImage", buttonImage);
    fields.Required("labelText", labelText);
    fields.Required("completedIcon", completedIcon);
}

void PuzzleIcon::Offer(Operations& operations) {
    operations("StartPuzzle", &PuzzleIcon::StartPuzzle);
}

void PuzzleIcon::Show(Puzzle& puzzle, bool completed) {
    // `StartPuzzle` reads this, so `Show` must have run before the button can be pressed.
    battle = &puzzle;
    Object().name = puzzle.battleID;
    buttonImage->SetPicture(puzzle.deck2->hero->GetSprite());
    labelText->SetKey(puzzle.BattleNameKey(), puzzle.battleName);
    completedIcon->SetActive(completed);
}

void PuzzleIcon::StartPuzzle() {
    MS().puzzlesMenu->StartPuzzle(*battle);
}

}  // namespace tarnwick
