/*
 * Runs the puzzle list from opening to closing and keeps the record of solved puzzles. Opening
 * switches the game mode, reloads the record and builds the icons anew. An icon's press comes back
 * to `StartPuzzle`, which remembers the puzzle and asks for confirmation; `CompleteCurrentPuzzle`
 * then marks that remembered puzzle and saves.
 */
#include "campaign/puzzles/puzzles_menu.h"

#include "campaign/puzzles/puzzle.h"
#include "campaign/puzzles/puzzle_icon.h"
#include "engine/battle/game_control.h"
#include "engine/core/menu_events.h"
#include "meta/analytics/analytics_control.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_notices.h"
#include "meta/start/main_menu.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

constexpr std::string_view kSaveKey = "puzzlesSave";

struct PuzzlesSavedProgress : EncipheredRecord<PuzzlesSavedProgress> {
    /// A puzzle that was won again since the last load stands here again.
    std::vector<std::string> puzzlesCompleted;

    void Describe(RecordFields& fields) { fields("puzzlesCompleted", puzzlesCompleted); }
};

}  // namespace

void PuzzlesMenu::Describe(Fields& fields) {
    fields.Required("puzzleIconPrefab", puzzleIconPrefab);
    fields.Required("puzzleIconHolder", puzzleIconHolder);
}

void PuzzlesMenu::Offer(Operations& operations) {
    operations("ClosePuzzlesMenu", &PuzzlesMenu::ClosePuzzlesMenu);
}

void PuzzlesMenu::OnCreate() {
    _allPuzzles = GetScene().Service<Catalog>().All<Puzzle>();
}

void PuzzlesMenu::ShowMenu() {
    Object().SetActive(true);
    GC().gameMode = GameMode::Puzzle;
    LoadSavedProgress();
    DrawPuzzles();
}

void PuzzlesMenu::LoadSavedProgress() {
    const auto record = LoadRecordOrNew<PuzzlesSavedProgress>(*this, kSaveKey);
    // Starting from the loaded puzzles gives each solved one once, however often the record holds
    // it. An ID that no puzzle bears drops out, and the next save no longer contains it.
    _puzzlesCompleted = Filtered(_allPuzzles, [&](const Puzzle* puzzle) {
        return Contains(record.puzzlesCompleted, puzzle->battleID);
    });
}

void PuzzlesMenu::SaveProgress() {
    PuzzlesSavedProgress record;
    for (const Puzzle* puzzle : _puzzlesCompleted) {
        record.puzzlesCompleted.push_back(puzzle->battleID);
    }
    StoreRecord(GetScene().Service<Preferences>(), kSaveKey, record);
}

void PuzzlesMenu::DrawPuzzles() {
    // The icons of the last visit would otherwise stay beside the new ones.
    puzzleIconHolder->DestroyChildren();
    for (Puzzle* puzzle : _allPuzzles) {
        puzzleIconPrefab->Clone<PuzzleIcon>(*puzzleIconHolder)
            .Show(*puzzle, Contains(_puzzlesCompleted, puzzle));
    }
}

void PuzzlesMenu::StartPuzzle(Puzzle& puzzle) {
    _currentPuzzle = &puzzle;
    // The action holds its own copy of the handle, so choosing another puzzle later cannot change
    // what this confirmation starts.
    Publish(ConfirmationShownEvent{
        .notificationText = puzzle.preMatchSummary,
        .onConfirmAction = [chosen = _currentPuzzle] { chosen->StartBattle(); }});
}

void PuzzlesMenu::CompleteCurrentPuzzle() {
    // Added before saving, because `SaveProgress` writes the whole list afresh.
    _puzzlesCompleted.push_back(&*_currentPuzzle);
    SaveProgress();
    AC().LogEvent("completed_battle_" + _currentPuzzle->battleID);
}

void PuzzlesMenu::ClosePuzzlesMenu() {
    // Undoes the switch made in `ShowMenu`.
    GC().gameMode = GameMode::Campaign;
    HideMenu();
    MS().mainMenu->ShowMenu();
}

}  // namespace tarnwick
