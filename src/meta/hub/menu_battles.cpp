/*
 * Takes the player from the menus into a battle and back. A normal start shows the intro and
 * waits, a test start goes straight on, and both end in `SetUpBattle`, which hides the menus and
 * publishes the setup. `_battleUnderWay` is set at the start and cleared when the setup fails or
 * the battle's result arrives; in between, further starts are ignored. The result then goes to the
 * screen of the current game mode.
 */
#include "campaign/arena/arena_menu.h"
#include "campaign/encounters/encounter_menu.h"
#include "campaign/puzzles/puzzles_menu.h"
#include "campaign/quests/encounter.h"
#include "campaign/world/campaign_menu.h"
#include "engine/battle/battle_definition.h"
#include "engine/battle/game_control.h"
#include "engine/cards/hero.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/rogue_like_menu.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/options/options_menu.h"
#include "meta/start/main_menu.h"
#include "platform/scene/game_object.h"
#include "presentation/audio/audio_control.h"
#include "presentation/battle/battle_versus_intro.h"

namespace tarnwick {
namespace {

constexpr float kIntroSeconds = 3.5F;
constexpr float kPauseBeforeStart = 0.1F;

}  // namespace

void MenuSystem::StartCardGame(BattleDefinition& battle) {
    // The intro runs for 3.5 seconds before the setup, and a second start in that time would set
    // up another battle.
    if (_battleUnderWay) return;
    battle.playerName1 = Required(battle.deck1).hero->GetCardName();
    battle.playerName2 = Required(battle.deck2).hero->GetCardName();
    SetBattleUnderWay(true);
    _optionsButton->SetActive(false);
    AudioCon().StopMusic();
    _battleVersusIntro->ShowMenu(battle);
    // The callback runs after this function has returned, so it holds a handle to the battle and
    // not the reference. The balancing is read at that moment too.
    After(kIntroSeconds, [this, battle = Handle(&battle)] {
        SetUpBattle(battle->MakeSetupEvent(heroMenu->balancingPercentage));
    });
}

void MenuSystem::StartCardGameTest(BattleDefinition& battle) {
    if (_battleUnderWay) return;
    SetBattleUnderWay(true);
    AudioCon().StopMusic();
    if (GC().gameMode == GameMode::Roguelike) {
        Hero& hero = *Required(battle.deck1).hero;
        // A test in this mode begins at the hero's initial life, whatever was left before.
        hero.SetCurrentLife(hero.initialLife);
    }
    // Tests use no balancing, and the battle's own setup action is cleared from the event.
    SetupGameEvent setup = battle.MakeSetupEvent(/*balancingPercentage=*/0);
    setup.gameSetupAction = {};
    SetUpBattle(setup);
}

void MenuSystem::StartEncounterTest() {
    // Applies only to an encounter that is on screen and has a battle.
    if (!encounterMenu->battle || !encounterMenu->Object().IsShown()) return;
    optionsMenu->HideMenu();
    campaignMenu->PrepareBattle(*encounterMenu->battle, BattleType::Normal);
    StartCardGameTest(*encounterMenu->battle);
}

void MenuSystem::SetBattleUnderWay(bool underWay) {
    _battleUnderWay = underWay;
    // Tied to the flag, so that the menus take no pointer input while a battle is under way.
    Object().ignoresPointer = underWay;
}

void MenuSystem::SetUpBattle(const SetupGameEvent& setup) {
    _battleVersusIntro->HideMenu();
    HideMenuSystem();
    _optionsButton->SetActive(true);
    GetScene().log.Guard([&] { Publish(setup); });
    // The state tells whether the setup worked, so the listeners must have reached `Setup` by the
    // time `Publish` returns.
    if (GC().GetGameState() == GameState::Setup) {
        After(kPauseBeforeStart, [this] { Publish(GameStartedEvent{}); });
    } else {
        // No battle was fought, so there is no result: the menus are as the player left them.
        SetBattleUnderWay(false);
        ShowMenuSystem();
        AudioCon().PlayMusic();
    }
}

void MenuSystem::ShowPostMatchSummary(const GameExitedEvent& result) {
    // Cleared before any screen opens, so that the next battle can be started from it.
    SetBattleUnderWay(false);
    ClearMenus();
    switch (GC().gameMode) {
        case GameMode::Roguelike:
            // Without a point on the map it was a developer's staged battle.
            if (!rogueLikeMenu->rogueLikeMap->playerCurrentPoint) return mainMenu->ShowMenu();
            return rogueLikeMenu->rogueLikeMap->BattleCompleted(result.p1win, result.heroLife);
        case GameMode::Arena:
            return arenaMenu->CompleteBattle(result.p1win, result.surrendered,
                                             result.lifeDifference);
        case GameMode::Campaign:
            if (campaignMenu->battleType == BattleType::Job) return FinishJob(result.p1win);
            return FinishEncounter(result.p1win);
        case GameMode::Puzzle:
            // Only a win completes the puzzle, and it does so before the menu is shown; a loss
            // leads to the same menu.
            if (result.p1win) puzzlesMenu->CompleteCurrentPuzzle();
            return puzzlesMenu->ShowMenu();
        default: return mainMenu->ShowMenu();
    }
}

}  // namespace tarnwick
