#pragma once

#include <deque>
#include <functional>

#include "engine/core/base_game_system.h"
#include "engine/core/battle_events.h"
#include "engine/core/screen_services.h"

namespace tarnwick {

/// Runs a battle: its set-up, the turns, the queue on which abilities wait to resolve, and its
/// end. There is no loop; each step schedules the next, or follows the queue running empty.
class GameControl : public BaseGameSystem {
public:
    using Step = std::function<void()>;

    /// Developer switch. Among other things it lifts the cap on resources.
    bool testMode = false;
    /// Developer switch: player 1 passes, both sides draw their decks, and the pauses are short.
    bool aiOnlyTestMode = false;
    /// Set by the menus before a battle starts.
    GameMode gameMode = GameMode::Campaign;
    bool usingDelayZone = false;
    EventBus Bus;
    Handle<AIControl> aIControl;

    MenuServices& Menus() const { return Required(Central().menus); }

    /// After a `SetupGameEvent` it is `Setup`, or `Menu` when the set-up failed.
    GameState GetGameState() const { return _gameState; }
    Player& GetPlayer1() const { return Required(_player1); }
    Player& GetPlayer2() const { return Required(_player2); }
    Player& GetCurrentPlayer() const { return Required(_currentPlayer); }
    int GetCurrentRound() const { return _roundCount; }

    /// Whether the current player may play, attack or pass now: the turn has begun and has not
    /// been passed, and no earlier move is still waiting to be paid for and carried out.
    bool AcceptsMoves() const;

    void StackTrigger(Ability& ability);
    bool TriggersOnStack() const { return !_triggers.empty(); }
    /// Resolves the queue one ability at a time, oldest first. Once it is empty the battle ends if
    /// a hero is dead; otherwise the continuation runs. A newer continuation replaces an older.
    void ProcessTriggers(Step continuation = nullptr);
    /// Runs the queue and then `move`, without losing a continuation that is already waiting.
    void InterruptWith(Step move);

    /// The pause between two abilities, and before each move of the computer.
    float DelayBetweenActions() const;
    /// Runs `step` after a pause, unless the battle is over by then.
    void Schedule(float seconds, Step step);
    /// Carries a declared move out after a short pause. With a `mover`, a run of the queue
    /// follows, and then the computer's next move if it is the mover.
    void CarryOutMove(Player* mover, Step move);
    void FollowUpParking(Player& mover);

    /// Deals the defender's blow back, and tells whether there was one.
    bool PerformPossibleCounterAttack(Character& attacker, Character& defender);

    /// Only the first call of a battle counts.
    void EndGame(bool p1win, bool surrendered);

private:
    void OnCreate() override;
    BattleView& View() const { return Required(Central().view); }

    // The beginning and the end (game_control.cpp)
    void OnSetupGame(const SetupGameEvent& setup);
    void SetUp(const SetupGameEvent& setup);
    void OnGameStarted(const GameStartedEvent& start);
    void DrawInitialHands();
    void OnGameExited(const GameExitedEvent& exit);
    void StopPlay();
    void ClearBattle(GameState nextState);

    // Turns and the queue (turns.cpp)
    Player& FirstPlayer() const;
    void BeginTurn();
    void OnPlayerTurnReady(const PlayerTurnReadyEvent& turn);
    void OnPlayerPassTurn(const PlayerPassTurnEvent& pass);
    void EndTurn();
    void NextTurn();
    void ResolveOldestTrigger();
    void FinishQueueRun();
    void FollowUpMove(Player& mover, float seconds);
    float PauseBeforeMove() const;
    float PauseAfterMove() const;

    // Fighting (combat.cpp)
    void OnCardTargeted(const CardTargetedEvent& aim);
    void ResolveAttack(Character& attacker, Character& defender);

    GameState _gameState = GameState::Menu;
    Player* _player1 = nullptr;
    Player* _player2 = nullptr;
    Player* _currentPlayer = nullptr;
    bool _player1GoesFirst = true;
    int _roundCount = 0;
    bool _turnIsOpen = false;
    int _movesPending = 0;
    std::deque<Handle<Ability>> _triggers;
    int _resolvedInThisRun = 0;
    Step _afterProcessTriggersAction;
};

}  // namespace tarnwick
