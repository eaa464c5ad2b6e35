#include <set>

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "meta/hub/menu.h"
#include "rig/commands.h"
#include "rig/driver.h"
#include "rig/play/battle.h"

namespace tarnwick {
namespace {

using Targets = std::vector<Driver::Target>;

/// Longer than any wait that the game imposes.
constexpr float kPatienceSeconds = 600;
/// The chance, at each input in a battle, that the rest of it is played with sense.
constexpr int kPercentPlayedSensibly = 4;

bool IsGear(const Driver::Target& target) {
    return target.object->name == "OptionsButton";
}

bool StartsAfresh(const Driver::Target& target) {
    return target.object->name == "Quit" || target.object->name == "Home";
}

/// Taps and drags at random, without waiting for anything to finish.
class Monkey {
public:
    Monkey(Log& log, GameSettings settings)
        : _log(log), _settings(std::move(settings)), _chance(_settings.seed) {
        StartGame();
    }

    int stuck = 0;
    std::set<std::string> screens;

    void MakeInput() {
        // Much of the game lies beyond a won battle, which random taps hardly ever bring about.
        if (HasAClearBoard() && Happens(kPercentPlayedSensibly)) PlayBattle(*_driver);
        Targets targets = _driver->LiveTargets();
        if (IsHeldUp(targets)) targets = Hesitate();
        // The ways out are always at hand, and at even odds nothing would get far.
        if (!Happens(10)) std::erase_if(targets, IsGear);
        if (!Happens(2)) std::erase_if(targets, StartsAfresh);
        Gesture(targets);
        _driver->Wait(_chance.Range(0.0F, Happens(15) ? 2.5F : 0.2F));
        NoteScreens(_driver->GetScene().Root());
        if (_driver->game.HasQuit()) StartGame();
    }

private:
    bool Happens(int percent) { return _chance.Range(0, 100) < percent; }

    bool HasAClearBoard() { return MayMove(_driver->GC()) && !_driver->Find("OptionsMenu"); }

    void StartGame() {
        // The old game has to let go of the data folder first.
        _driver.reset();
        _driver.emplace(_log, _settings);
        _driver->StartUp();
        ++_settings.seed;
    }

    /// Whether the game can go on only by itself. The gear does not count, being always there; nor
    /// do the cards of a battle in which it is not the player's move.
    bool IsHeldUp(const Targets& targets) {
        if (std::ranges::all_of(targets, IsGear)) return true;
        const GameControl& gc = _driver->GC();
        if (gc.GetGameState() == GameState::Menu) return false;
        const bool mayMove = gc.AcceptsMoves() && gc.GetPlayer1().isCurrentPlayer();
        return !mayMove && !_driver->GetScene().UntilNextCall();
    }

    /// Mostly sits the hold-up out, and starts afresh if that never ends.
    Targets Hesitate() {
        if (Happens(50)) return _driver->LiveTargets();
        const auto goesOn = [this] { return !IsHeldUp(_driver->LiveTargets()); };
        if (!_driver->WaitUntil(goesOn, kPatienceSeconds)) {
            ++stuck;
            _log.Info("A dead end after " + _lastTarget);
            StartGame();
        }
        return _driver->LiveTargets();
    }

    Vec2 PickPoint(const Targets& targets) {
        if (targets.empty() || Happens(12)) {
            const Vec2 fractions{_chance.Range(0.0F, 1.0F), _chance.Range(0.0F, 1.0F)};
            return _driver->GetScene().ScreenSize() * fractions;
        }
        const Driver::Target target = _chance.Pick(targets);
        _lastTarget = target.object->Path();
        return target.point;
    }

    void Gesture(const Targets& targets) {
        const Vec2 to = PickPoint(targets);
        const Vec2 from = PickPoint(targets);
        if (_driver->Service<Keyboard>().focus && Happens(50)) _driver->Type("Ab<é 字");
        const bool inBattle = _driver->GC().GetGameState() == GameState::Playing;
        if (Happens(inBattle ? 35 : 75)) {
            _driver->Tap(from);
        } else if (Happens(80)) {
            _driver->Drag(from, to);
        } else {
            HoldOn(from, to);
        }
    }

    /// Keeps the pointer down while the game moves on.
    void HoldOn(Vec2 from, Vec2 to) {
        _driver->Press(from);
        _driver->MoveTo(to);
        _driver->Service<Pointer>().Wheel(_chance.Range(-3.0F, 3.0F));
        _driver->Wait(_chance.Range(0.0F, 4.0F));
        _driver->Release();
    }

    void NoteScreens(const GameObject& object) {
        if (!object.IsActive()) return;
        if (object.GetComponent<Menu>() || object.name == "Battle") screens.insert(object.name);
        for (const GameObject* child : object.Children()) NoteScreens(*child);
    }

    Log& _log;
    GameSettings _settings;
    Random _chance;
    std::optional<Driver> _driver;
    std::string _lastTarget;
};

}  // namespace

Report RunMonkey(Arguments& arguments, Log& log) {
    GameSettings settings = TakeGameSettings(arguments);
    // It opens every point of the Gauntlet's map, with no battle to win first.
    settings.switches.testMode = arguments.TakeFlag("--test-mode");
    const int inputs = arguments.TakeNumber("--inputs", 1000);
    arguments.RejectRest();

    Monkey monkey(log, settings);
    int made = 0;
    for (; made < inputs; ++made) monkey.MakeInput();
    return Report()
        .Add("inputs", made)
        .Add("errors", log.ErrorCount())
        .Add("stuck", monkey.stuck)
        .Add("screens", std::vector(monkey.screens.begin(), monkey.screens.end()))
        .FailIf(monkey.stuck > 0);
}

}  // namespace tarnwick
