#pragma once

#include "engine/core/base_game_system.h"

namespace tarnwick {

class Image;
class Label;
class Puzzle;

/// One puzzle of the list: its enemy, its name and whether it has been solved.
class PuzzleIcon : public BaseGameSystem {
public:
    Handle<Puzzle> battle;
    Handle<Image> buttonImage;
    Handle<Label> labelText;
    Handle<GameObject> completedIcon;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void Show(Puzzle& puzzle, bool completed);

private:
    void StartPuzzle();
};

}  // namespace tarnwick
