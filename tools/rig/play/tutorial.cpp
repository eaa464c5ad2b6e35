/*
 * Plays through the tutorial as a pupil would: it makes a hero, fights two battles and takes a
 * level, in that order. Almost every step waits through ReadUntil, which hands each prompt to
 * `look`, dismisses it and taps cut-scenes away. Taps and drags take their places from the
 * tutorial's own pointers where it shows them, and elsewhere go to named objects. Once a battle
 * needs no set moves, ChooseSensibleMove plays it to the end.
 */
#include "rig/play/tutorial.h"

#include <stdexcept>

#include "campaign/tutorial/tutorial_control.h"
#include "campaign/tutorial/tutorial_pointer.h"
#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "meta/hub/menu_system.h"
#include "platform/text/label.h"
#include "rig/play/battle.h"
#include "rig/play/hand.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"

namespace tarnwick {
namespace {

/// Longer than a prompt takes to appear.
constexpr float kPause = 1.5F;
// At 1.5 seconds a pause this is 300 seconds, or up to 600 when every round meets a prompt, since
// a prompt is given a second pause.
constexpr int kPausesOfPatience = 200;

// The public methods are the chapters of the tutorial. Each starts on the screen where the one
// before it ended, so they must be called in order.
class Pupil {
public:
    Pupil(Driver& driver, const std::function<void(const std::string&)>& look)
        : _driver(driver), _look(look) {}

    void MakeHero(HeroClass heroClass) {
        OpenMode(_driver, "Campaign");
        ReadUntilShown("Form/Confirm");
        NameHero(_driver, "Maren Ashdown");
        ReadUntilShown("HeroMenu");
        _driver.Tap("Character/Classes/" + NameOf(heroClass));
        TapAtArrow();
        PickCards();
        DragAlongHand();
        ReadUntilShown("DeckBuilder");
        TapAtArrow();
    }

    void FightFirstBattle() {
        ReadUntilShown("NavPanel");
        // The quest button, the quest and its battle.
        for (int tap = 0; tap < 3; ++tap) TapAtArrow();
        EnterBattle();
        // Caleb attacks, the staff is played, and the hero attacks.
        for (int move = 0; move < 3; ++move) {
            DragAlongHand();
            ReadUntilMove();
        }
        TapAtArrow();
        ReadUntilMove();
        DragAlongHand();
        ReadUntilMove();
        EquipWeapon();
        FinishBattle();
    }

    // Leads up to the reminder to heal, heals the hero once with the skill, and then plays on
    // freely.
    void FightSecondBattle() {
        _driver.Tap("NavPanel/Quests");
        _driver.Tap(*_driver.At("QuestMenu/Panel/List/Viewport/Content").Children().back());
        EnterBattle();
        EquipWeapon();
        TapAtArrow();
        ReadUntilMove();
        // Play dismisses prompts while it waits for the next move, so the reminder can be digested
        // inside this loop.
        while (!TutorialOf(_driver).HasDigestedMessageType(TutorialMessageType::HealReminder)) {
            Play(ChooseSensibleMove(Me()));
        }
        for (const Move& move : LegalMoves(Me())) {
            if (move.target != &Me().GetHero() || move.card->uniqueID != "Skill Recuperate")
                continue;
            Play(move);
            // The list was made before this move and no longer fits the battle after it.
            break;
        }
        FinishBattle();
    }

    void TakeSecondLevel() {
        TapAtArrow();
        ReadUntilShown("HeroMenu");
        _driver.Tap("Level/LevelUp");
        PickCards();
        _driver.Tap("HeroMenu/Close");
        ReadUntilShown("NavPanel");
    }

private:
    Player& Me() { return _driver.GC().GetPlayer1(); }

    /// Reads prompts and taps through cut-scenes, until there are no more and `ready()` holds.
    void ReadUntil(const std::function<bool()>& ready, std::string_view what) {
        for (int pause = 0; pause < kPausesOfPatience; ++pause) {
            // Readiness is asked before and after the pause, and counts only if no prompt or
            // cut-scene is up. A screen that is ready for a moment, just before a prompt covers
            // it, does not end the wait.
            const bool wasReady = ready();
            _driver.Wait(kPause);
            if (const GameObject* text = _driver.Find("NotificationMenu/Panel/Text")) {
                _driver.Wait(kPause);
                // The prompt is passed on before it is dismissed, so that `look` still finds it on
                // the screen.
                _look(text->Get<Label>().Text());
                DismissNotice(_driver);
            } else if (_driver.Find("CutSceneControl")) {
                _driver.Tap("CutSceneControl");
            } else if (wasReady && ready()) {
                return;
            }
        }
        throw std::runtime_error("The tutorial does not lead to " + std::string(what));
    }

    void ReadUntilShown(std::string_view path) {
        ReadUntil([&] { return _driver.Find(path); }, path);
    }

    bool IsBattleOver() { return _driver.GC().GetGameState() == GameState::GameOver; }

    // The end of the battle also ends the wait, as no move may follow the winning one. Callers
    // that go on playing must therefore check MayMove.
    void ReadUntilMove() {
        ReadUntil([&] { return MayMove(_driver.GC()) || IsBattleOver(); }, "a move");
    }

    // The pause gives the pointer time to appear. A pointer without a route by then is an error.
    TutorialPointer::Route RouteOf(const TutorialPointer& pointer) {
        _driver.Wait(kPause);
        if (const auto route = pointer.GetRoute()) return *route;
        throw std::runtime_error("The tutorial does not show its " + pointer.Object().name);
    }

    void TapAtArrow() { _driver.Tap(RouteOf(*TutorialOf(_driver).tutorialPointer).to); }

    void DragAlongHand() {
        const auto [from, to] = RouteOf(*TutorialOf(_driver).tutorialPointer2);
        _driver.Drag(from, to);
    }

    // The number of choices is not fixed: after each one it waits for the hero menu again, and
    // stops when no further choice is open.
    void PickCards() {
        if (_driver.Find("ConfirmDialogueMenu")) Confirm(_driver);
        for (ReadUntilShown("HeroMenu"); _driver.Find("CardChoice"); ReadUntilShown("HeroMenu")) {
            _driver.Tap("CardChoice/Cards/First");
            _driver.Tap("CardChoice/Confirm");
        }
    }

    void EnterBattle() {
        ReadUntilShown("PreMatch/Battle");
        _driver.Tap("PreMatch/Battle");
        ReadUntilMove();
    }

    void Play(const Move& move) {
        CarryOut(_driver, move);
        ReadUntilMove();
    }

    void EquipWeapon() {
        // Takes the first weapon in the hand, and throws if there is none.
        const auto weapon = std::ranges::find_if(Me().cardsInHand, Is<Weapon, Card>);
        if (weapon == Me().cardsInHand.end()) throw std::runtime_error("No weapon is in the hand");
        Play(Move::Cast(**weapon));
    }

    // Play returns either at the next move or at the end of the battle, and in the second case the
    // loop stops. Rewards are then added to the deck for as long as the button is there.
    void FinishBattle() {
        while (MayMove(_driver.GC())) Play(ChooseSensibleMove(Me()));
        ReadUntilShown("PostMatchSummaryMenu/Reward");
        while (_driver.Find("Buttons/AddToDeck")) _driver.Tap("Buttons/AddToDeck");
        ReadUntilShown("NavPanel");
    }

    Driver& _driver;
    // Held by reference, so the function must outlive the pupil, as the parameter of
    // FollowTutorial does.
    const std::function<void(const std::string&)>& _look;
};

}  // namespace

TutorialControl& TutorialOf(Driver& driver) {
    return driver.At("Overlay/Tutorial").Get<TutorialControl>();
}

void FollowTutorial(Driver& driver, HeroClass heroClass,
                    const std::function<void(const std::string& prompt)>& look) {
    Pupil pupil(driver, look);
    pupil.MakeHero(heroClass);
    pupil.FightFirstBattle();
    pupil.FightSecondBattle();
    pupil.TakeSecondLevel();
}

}  // namespace tarnwick
