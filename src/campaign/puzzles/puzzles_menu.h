#pragma once

#include <vector>

#include "meta/hub/menu.h"

namespace tarnwick {

class Puzzle;
class Template;

/// The Puzzles mode: a list of fixed battles, each marked once it has been won.
class PuzzlesMenu : public Menu {
public:
    const Template* puzzleIconPrefab = nullptr;
    Handle<GameObject> puzzleIconHolder;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowMenu();
    /// Shows the puzzle's introduction, and starts it if the player confirms.
    void StartPuzzle(Puzzle& puzzle);
    void CompleteCurrentPuzzle();

private:
    void OnCreate() override;
    void LoadSavedProgress();
    void SaveProgress();
    void DrawPuzzles();
    void ClosePuzzlesMenu();

    // Templates, which live as long as the scene.
    std::vector<Puzzle*> _allPuzzles;
    std::vector<Puzzle*> _puzzlesCompleted;
    Handle<Puzzle> _currentPuzzle;
};

}  // namespace tarnwick
