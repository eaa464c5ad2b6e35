/*
 * Runs the turns of a battle and works off the queue of triggered abilities between their steps.
 * ProcessTriggers resolves one trigger, pauses and calls itself again until the queue is empty,
 * then FinishQueueRun checks for a dead hero and runs the one stored continuation. That
 * continuation carries the game on: it opens the turn, passes it to the other player or asks the
 * computer opponent for its next move. So whatever has to wait for the triggers is handed to
 * ProcessTriggers, not called directly.
 */
#include <fmt/core.h>

#include <utility>

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/opponent/ai_control.h"
#include "platform/scene/scene.h"

namespace tarnwick {
namespace {

constexpr int kMaxResources = 12;
/// A backstop against abilities that set each other off for ever.
constexpr int kLongestTriggerChain = 200;

constexpr float kSlowestActionPause = 1.4F;
constexpr float kPauseBeforeMove = 0.3F;
constexpr float kPauseAfterMove = 0.9F;

constexpr int kAiOnlyExtraDraws = 60;
constexpr float kAiOnlyMovePause = 0.1F;
constexpr float kAiOnlyTriggerPause = 0.15F;

}  // namespace

Player& GameControl::FirstPlayer() const {
    return _player1GoesFirst ? *_player1 : *_player2;
}

void GameControl::BeginTurn() {
    Player& player = *_currentPlayer;
    View().HighlightCards();
    player.DrawACard();
    if (aiOnlyTestMode) {
        // The number is fixed before the loop and limited by the deck, so these draws cannot
        // overdraw it: 25 cards left give 25 draws, 80 give 60.
        const int extraDraws = std::min(Count(player.cardsInDeck), kAiOnlyExtraDraws);
        for (int i = 0; i < extraDraws; ++i) player.DrawACard();
    }
    // The round count rises only when the turn comes back to the first player, so this gives the
    // second player one more card in round 0.
    if (_roundCount == 0 && &player != &FirstPlayer()) player.DrawACard();
    const int resources = _roundCount + 1;
    // Round 0 gives 1 resource and round 11 gives 12, where it stays; test mode has no upper
    // limit.
    player.ReplenishResources(testMode ? resources : std::clamp(resources, 0, kMaxResources));

    aIControl->OnNewTurn();
    Publish(BeforeTurnStartedEvent{.currentPlayer = &player, .round = _roundCount});
    Publish(TurnStartedEvent{.currentPlayer = &player, .round = _roundCount});
    // Abilities queue themselves on the turn's start event, so the turn opens only after they have
    // resolved.
    ProcessTriggers([this] { Publish(PlayerTurnReadyEvent{.player = _currentPlayer}); });
}

void GameControl::OnPlayerTurnReady(const PlayerTurnReadyEvent& turn) {
    _turnIsOpen = true;
    View().HighlightCards();
    if (turn.player == _player2) {
        aIControl->TakeTurn(*_currentPlayer);
    } else if (aiOnlyTestMode) {
        // In this mode player 1 makes no moves and only passes the turn on.
        Schedule(0, [this] { EndTurn(); });
    }
}

void GameControl::OnPlayerPassTurn(const PlayerPassTurnEvent& /*pass*/) {
    if (_gameState == GameState::Playing) EndTurn();
}

void GameControl::EndTurn() {
    Player& player = *_currentPlayer;
    // Closed first, so that AcceptsMoves refuses moves while the end of the turn is worked off.
    _turnIsOpen = false;
    Publish(TurnEndedEvent{.player = &player, .roundCount = _roundCount});
    // With roundDelayed at 3, the card survives the end of its owner's turn in round 3 and is
    // discarded at the end of that in round 4. Its discard triggers still resolve before the next
    // turn.
    if (player.delayedCard && player.roundDelayed < _roundCount) {
        player.DiscardCard(*player.delayedCard);
    }
    ProcessTriggers([this] { NextTurn(); });
}

void GameControl::NextTurn() {
    _currentPlayer = &_currentPlayer->GetOpponent();
    if (_currentPlayer == &FirstPlayer()) {
        ++_roundCount;
        Publish(RoundCompletedEvent{});
    }
    BeginTurn();
}

bool GameControl::AcceptsMoves() const {
    // A stored continuation means that the queue is still on its way to a further step.
    return _turnIsOpen && _movesPending == 0 && !_afterProcessTriggersAction;
}

void GameControl::StackTrigger(Ability& ability) {
    // Triggers queued during setup stay in the queue, because ProcessTriggers does nothing until
    // the game is being played.
    if (_gameState == GameState::Setup || _gameState == GameState::Playing) {
        _triggers.emplace_back(&ability);
    }
}

void GameControl::ProcessTriggers(Step continuation) {
    if (_gameState != GameState::Playing) return;
    // A call without a continuation keeps the stored one, which is how the repeated calls below
    // carry it along. A new one replaces it.
    if (continuation) _afterProcessTriggersAction = std::move(continuation);
    // After 200 resolved triggers with more waiting, the rest are dropped. The queue is then
    // empty, so the run finishes normally and its continuation still gets its turn.
    if (_resolvedInThisRun >= kLongestTriggerChain && !_triggers.empty()) {
        const Ability* next = _triggers.front().Get();
        GetScene().log.Error(fmt::format("Dropped an endless chain of triggers, at {}",
                                         next ? next->ThisCard().uniqueID : "a removed effect"));
        _triggers.clear();
    }
    if (_triggers.empty()) return FinishQueueRun();
    ResolveOldestTrigger();
    Schedule(aiOnlyTestMode ? kAiOnlyTriggerPause : DelayBetweenActions(),
             [this] { ProcessTriggers(); });
}

void GameControl::ResolveOldestTrigger() {
    Ability* ability = _triggers.front().Get();
    // Taken off before it fires, so it fires at most once and whatever it sets off lines up behind
    // the triggers already waiting.
    _triggers.pop_front();
    ++_resolvedInThisRun;
    // A status effect may have been removed since it was queued, even within this frame.
    if (!ability || ability->IsDestroyed()) return;
    GetScene().log.Guard([&] { ability->OnTriggerToFire({.triggeredAbility = ability}); });
}

void GameControl::FinishQueueRun() {
    _resolvedInThisRun = 0;
    Publish(AllTriggersResolvedEvent{});
    // Life is checked only when the queue is empty, so a waiting heal can still save a hero. If
    // both heroes are at 0 or below, player 1 loses, being checked first.
    if (_player1->GetHero().GetCurrentLife() <= 0) {
        EndGame(/*p1win=*/false, /*surrendered=*/false);
    } else if (_player2->GetHero().GetCurrentLife() <= 0) {
        EndGame(/*p1win=*/true, /*surrendered=*/false);
    } else if (_afterProcessTriggersAction) {
        // The slot is emptied before the call, because the continuation may itself store a new
        // one, as NextTurn does through BeginTurn. Clearing it afterwards would lose that step.
        std::exchange(_afterProcessTriggersAction, nullptr)();
    } else if (_currentPlayer == _player1) {
        GetScene().log.Guard([this] { View().HighlightCards(); });
    }
}

void GameControl::InterruptWith(Step move) {
    // ProcessTriggers overwrites the stored continuation, so the lambda keeps a copy. It is put
    // back after the move and a pause, 0.3 + 0.9 = 1.2 seconds in a normal game.
    ProcessTriggers([this, move = std::move(move), waiting = _afterProcessTriggersAction] {
        move();
        if (!waiting) return;
        Schedule(PauseBeforeMove() + PauseAfterMove(),
                 [this, waiting] { ProcessTriggers(waiting); });
    });
}

float GameControl::DelayBetweenActions() const {
    // A higher game speed shortens the pause: 0 gives 1.4 seconds and 1 gives 0.4.
    return kSlowestActionPause - Menus().GetGameSpeed();
}

float GameControl::PauseBeforeMove() const {
    return aiOnlyTestMode ? kAiOnlyMovePause : kPauseBeforeMove;
}

float GameControl::PauseAfterMove() const {
    return aiOnlyTestMode ? kAiOnlyMovePause : kPauseAfterMove;
}

void GameControl::Schedule(float seconds, Step step) {
    if (_gameState == GameState::Playing) After(seconds, std::move(step));
}

void GameControl::CarryOutMove(Player* mover, Step move) {
    // Counted from the request until the move starts, so AcceptsMoves refuses a second move during
    // the pause.
    ++_movesPending;
    Schedule(PauseBeforeMove(), [this, mover, move = std::move(move)] {
        --_movesPending;
        GetScene().log.Guard(move);
        if (mover) FollowUpMove(*mover, PauseAfterMove());
    });
}

void GameControl::FollowUpParking(Player& mover) {
    FollowUpMove(mover, kPauseAfterMove);
}

void GameControl::FollowUpMove(Player& mover, float seconds) {
    if (&mover == _player1) return Schedule(seconds, [this] { ProcessTriggers(); });
    // The next computer move is the continuation, so the opponent decides again only after the
    // triggers of its last move have resolved.
    Schedule(seconds, [this] { ProcessTriggers([this] { aIControl->TakeTurn(*_player2); }); });
}

}  // namespace tarnwick
