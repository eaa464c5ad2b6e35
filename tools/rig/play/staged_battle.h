#pragma once

#include <string>
#include <vector>

#include "engine/battle/game_control.h"
#include "rig/driver.h"

namespace tarnwick {

/// One side of a staged battle, by the identifiers of its cards.
struct StagedSide {
    std::string hero;
    /// Drawn in this order.
    std::vector<std::string> deck;
    std::vector<std::string> board;
    std::vector<std::string> skills;
    std::vector<std::string> sigils;
};

/// A battle that is made up for a picture or a test, and then played by the pointer.
class StagedBattle {
public:
    /// Starts the versus intro. The player goes first, with `mana` to spend.
    StagedBattle(Driver& driver, const StagedSide& playerSide, const StagedSide& enemySide,
                 int mana, int board = 0);

    GameControl& gc;
    VisualCardSystem& view;
    Player& player;
    Player& enemy;

    /// Waits until the player may move and the views have come to rest.
    void WaitForTurn() const;
    /// Where the pointer reaches the card's view.
    Vec2 PointOn(const Card& card) const;
    /// A point of the battle's world on the screen.
    Vec2 OnScreen(Vec2 worldPoint) const;

private:
    Driver& _driver;
};

}  // namespace tarnwick
