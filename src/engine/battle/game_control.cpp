/*
 * Takes a battle from its set-up event to its end. Set-up clears what the last battle left, builds
 * both sides and leaves the state at `Setup`; the start event moves it to `Playing`, and after a
 * pause the queue runs, the opening hands are dealt and the first turn begins. Ending a battle
 * publishes its result without resetting the players, which happens on exit or at the next set-up.
 */
#include "engine/battle/game_control.h"

#include <stdexcept>

#include "engine/battle/battle_definition.h"
#include "engine/battle/player.h"
#include "engine/opponent/ai_control.h"
#include "platform/scene/scene.h"

namespace tarnwick {
namespace {

constexpr int kOpeningHand = 3;
constexpr float kPauseBeforeFirstDraw = 0.9F;

void BuildSide(Player& player, const PreconDeck* deck, bool shuffle) {
    if (!deck) deck = player.initialDeck;
    if (!deck) throw std::invalid_argument("A side of the battle has no deck");
    player.CreateHeroAndCards(*deck, shuffle);
}

// The hero took its stats from the unbalanced values when its side was built, so they must be
// initialised again after the change.
void Balance(Hero& hero, int percentage) {
    hero.initialLife = Balanced(hero.initialLife, percentage);
    hero.initialArmour = Balanced(hero.initialArmour, percentage);
    hero.InitialiseStats();
}

}  // namespace

// Subscribing on creation puts the rules ahead of every screen that hears the same event.
void GameControl::OnCreate() {
    Listen<&GameControl::OnSetupGame>();
    Listen<&GameControl::OnGameStarted>();
    Listen<&GameControl::OnPlayerTurnReady>();
    Listen<&GameControl::OnPlayerPassTurn>();
    Listen<&GameControl::OnGameExited>();
    Listen<&GameControl::OnCardTargeted>();

    aIControl = &GetScene().Create<AIControl>();
    _player1 = &GetScene().Create<Player>();
    _player2 = &GetScene().Create<Player>();
    _currentPlayer = _player1;
    _player1->Start();
    _player2->Start();
}

void GameControl::OnSetupGame(const SetupGameEvent& setup) {
    GetScene().log.Debug("setting up");
    // A set-up that throws, for example because a side has no deck, can leave the players half
    // built, so everything is cleared again.
    if (!GetScene().log.Guard([&] { SetUp(setup); })) ClearBattle(GameState::Menu);
}

void GameControl::SetUp(const SetupGameEvent& setup) {
    usingDelayZone = gameMode == GameMode::Roguelike;
    _player1GoesFirst = setup.player1GoesFirst;
    _currentPlayer = &FirstPlayer();
    _roundCount = setup.roundToStartOn;
    // This must come before the names and cards are set, because `Player::Reset` wipes the names
    // and destroys the cards.
    ClearBattle(GameState::Setup);

    _player1->SetPlayerName(setup.playerName1);
    _player2->SetPlayerName(setup.playerName2);
    BuildSide(*_player1, setup.preconDeck1, setup.shuffleDecks);
    BuildSide(*_player2, setup.preconDeck2, setup.shuffleDecks);
    Balance(_player2->GetHero(), setup.balancingPercentage);
    _player1->SetupBoardFromDeck(setup.cardsInPlay1, setup.skillsInPlay1, setup.sigilsInPlay1);
    _player2->SetupBoardFromDeck(setup.cardsInPlay2, setup.skillsInPlay2, setup.sigilsInPlay2);
    if (setup.gameSetupAction) setup.gameSetupAction(*_player2);
}

void GameControl::OnGameStarted(const GameStartedEvent& /*start*/) {
    // A repeated start event, or one that follows a failed set-up, finds another state and is
    // ignored.
    if (_gameState != GameState::Setup) return;
    _gameState = GameState::Playing;
    // Abilities already waiting on the queue resolve before the first card is drawn.
    Schedule(kPauseBeforeFirstDraw, [this] { ProcessTriggers([this] { DrawInitialHands(); }); });
}

void GameControl::DrawInitialHands() {
    // Player 1 draws all three cards before player 2 draws any, whoever takes the first turn.
    for (Player* player : {_player1, _player2}) {
        for (int i = 0; i < kOpeningHand; ++i) player->DrawACard();
    }
    Publish(HandsDrawnEvent{});
    _player1->SetReadyToBegin(true);
    _player2->SetReadyToBegin(true);
    ProcessTriggers([this] { BeginTurn(); });
}

void GameControl::EndGame(bool p1win, bool surrendered) {
    if (_gameState == GameState::GameOver || _gameState == GameState::Menu) return;
    // The state changes before the result is published, so a listener that calls `EndGame` again
    // is turned away by the check above.
    _gameState = GameState::GameOver;
    StopPlay();
    GetScene().log.Debug(p1win ? "Player 1 won!" : "Player 1 lost!");
    // With 4 life against 19 the published difference is 15. Its sign is lost, so `heroLife`
    // carries player 1's own figure beside it.
    const int life1 = _player1->GetHero().GetCurrentLife();
    const int life2 = _player2->GetHero().GetCurrentLife();
    Publish(GameEndedEvent{{},
                           {.p1win = p1win,
                            .rounds = _roundCount,
                            .surrendered = surrendered,
                            .lifeDifference = std::abs(life1 - life2),
                            .heroLife = life1}});
}

void GameControl::OnGameExited(const GameExitedEvent& /*exit*/) {
    ClearBattle(GameState::Menu);
}

void GameControl::StopPlay() {
    GetScene().clock.Cancel(*this);
    _triggers.clear();
    _resolvedInThisRun = 0;
    _afterProcessTriggersAction = nullptr;
    _movesPending = 0;
    _turnIsOpen = false;
}

// Play stops before the players are reset, so that no scheduled step or waiting ability is left to
// act on a destroyed card.
void GameControl::ClearBattle(GameState nextState) {
    _gameState = nextState;
    StopPlay();
    View().ResetGame();
    _player1->Reset();
    _player2->Reset();
}

}  // namespace tarnwick
