/*
 * Plays a battle that is already under way by asking a strategy for one move at a time and
 * carrying each out with gestures. Control alternates between waiting, which polls the game until
 * it takes a move or has ended, and making the move. A listener on the battle's event bus keeps
 * the result, which is handed back once the menus are there again.
 */
#include "rig/play/battle.h"

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "meta/hub/menu_system.h"
#include "rig/play/hand.h"
#include "rig/play/menus.h"

namespace tarnwick {
namespace {

/// Far longer than the opponent's longest turn.
constexpr float kPatienceSeconds = 600;
/// An empty deck costs nothing, so two spent sides could pass for ever.
constexpr int kRoundLimit = 60;
/// Some free cards bring each other back for ever.
constexpr int kMovesPerTurnLimit = 60;

class ResultWatch : public Entity {
public:
    bool won = false;

    void OnGameEnded(const GameEndedEvent& end) { won = end.p1win; }
};

bool IsUnderWay(Driver& driver) {
    return Required(driver.Central().ms).IsBattleUnderWay();
}

// Whether a battle is under way is asked first, so the game control is not consulted once the
// menus are back.
bool IsOver(Driver& driver) {
    return !IsUnderWay(driver) || driver.GC().GetGameState() == GameState::GameOver;
}

void Await(Driver& driver, const std::function<bool()>& done) {
    if (!driver.WaitUntil(done, kPatienceSeconds)) throw std::runtime_error("The battle hangs");
}

void Surrender(Driver& driver) {
    OpenOptions(driver);
    driver.Tap("Buttons/Surrender");
}

}  // namespace

bool MayMove(const GameControl& gc) {
    return gc.GetGameState() == GameState::Playing && gc.GetPlayer1().isCurrentPlayer() &&
           gc.AcceptsMoves() && !gc.TriggersOnStack();
}

// Readiness has to hold twice, a second apart: a closed notice, or an ability that came up
// meanwhile, starts the wait again.
bool WaitForMove(Driver& driver) {
    // A moment later the abilities that the last move set off have shown themselves.
    constexpr float kSecondLook = 1;
    const auto ready = [&] { return IsOver(driver) || MayMove(driver.GC()); };
    do {
        Await(driver, ready);
        if (IsOver(driver)) return false;
        driver.Wait(kSecondLook);
    } while (DismissNotice(driver) || !MayMove(driver.GC()));
    return true;
}

bool PlayBattle(Driver& driver, const Strategy& strategy) {
    if (!IsUnderWay(driver)) throw std::runtime_error("No battle has been started");
    const Handle<ResultWatch> watch = &driver.GetScene().Create<ResultWatch>();
    driver.GC().Bus.Subscribe<&ResultWatch::OnGameEnded>(*watch);

    for (int movesThisTurn = 0; WaitForMove(driver);) {
        if (driver.GC().GetCurrentRound() >= kRoundLimit) {
            Surrender(driver);
            break;
        }
        // Moves 0 to 59 of a turn come from the strategy; the next is a forced pass, which sets
        // the count back to 0.
        const Move move =
            movesThisTurn < kMovesPerTurnLimit ? strategy(driver.GC().GetPlayer1()) : Move::Pass();
        movesThisTurn = move.kind == Move::Kind::Pass ? 0 : movesThisTurn + 1;
        CarryOut(driver, move);
    }
    Await(driver, [&] { return !IsUnderWay(driver); });
    driver.Step();
    watch->Destroy();
    return watch->won;
}

}  // namespace tarnwick
