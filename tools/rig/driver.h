#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "engine/core/central_control.h"

namespace tarnwick {

/// Plays the real game as a player would, by the pointer alone, on the virtual clock and without
/// drawing. What a player could not do, such as tapping a covered button, throws.
class Driver {
public:
    struct Target {
        Handle<GameObject> object;
        /// A point of the screen at which the pointer reaches it.
        Vec2 point;
    };

    explicit Driver(Log& log, const GameSettings& settings = {})
        : game(settings, browser, audio, log) {}
    virtual ~Driver() = default;

    RecordingBrowser browser;
    SilentAudio audio;
    Game game;

    Scene& GetScene() { return game.GetScene(); }
    template <class T>
    T& Service() {
        return GetScene().Service<T>();
    }

    /// The services of the main scene. A reload replaces them, so do not keep them.
    CentralControl& Central() { return CentralControl::Of(GetScene()); }
    GameControl& GC() { return Required(Central().gc); }

    /// Runs through the start-up scene and into the first frames of the main scene.
    void StartUp();
    /// One frame of a sixtieth of a second.
    void Step();
    /// Lets game time pass, with a frame only where something falls due.
    void Wait(float seconds);
    /// The same until `done()`; false if that takes more than `seconds`.
    bool WaitUntil(const std::function<bool()>& done, float seconds);

    /// The first shown object whose path ends with `path`, such as "MainMenu/Play"; or null.
    GameObject* Find(std::string_view path);
    /// The same, but throws when there is none.
    GameObject& At(std::string_view path);
    /// Where the pointer reaches a target; nothing when it is hidden, covered or off the screen.
    std::optional<Vec2> PointOn(const GameObject& target);
    /// The same, but scrolls the wheel to it if need be, and throws when it is out of reach.
    Vec2 Reach(const GameObject& target);
    /// Every target that is switched on and within reach, from back to front.
    std::vector<Target> LiveTargets();

    // Each of these ends with a frame.
    void MoveTo(Vec2 point);
    void Press(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Tap(const GameObject& target) { Tap(Reach(target)); }
    void Tap(std::string_view path) { Tap(At(path)); }
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string_view text);

protected:
    // A driver that has a window takes these over.
    virtual void RunFrame(Ticks elapsed) { game.RunFrame(elapsed); }
    virtual void MovePointer(Vec2 point) { Service<Pointer>().MoveTo(point); }
    virtual void PressPointer() { Service<Pointer>().Press(); }
    virtual void LiftPointer();
};

}  // namespace tarnwick
