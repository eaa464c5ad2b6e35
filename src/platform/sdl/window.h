#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry/vec2.h"

namespace tarnwick {

class Keyboard;
class Log;
class Pointer;
class Scene;

/// The window of one game: it shows its scene and hands on what the player does.
class Window {
public:
    struct Settings {
        const char* title = "";
        Vec2 size{1280, 720};
        /// Needs no display: for pictures and benchmarks.
        bool offscreen = false;
        std::filesystem::path fontFolder;
    };

    /// Throws with a message for the player when there is no display, or no way to draw on it.
    Window(const Settings& settings, Log& log);
    ~Window();

    /// In pixels.
    Vec2 Size() const;

    /// Hands on the input since the last call. False once the player has closed the window.
    bool PollInput(Pointer& pointer, Keyboard& keyboard);
    /// Draws the scene and shows it, unless the window is minimised.
    void Show(Scene& scene);
    /// The two halves of `Show`: the game's own work, and then the graphics driver's.
    void Draw(Scene& scene);
    void Present();
    /// Draws the scene into a PNG file.
    void SavePicture(Scene& scene, const std::filesystem::path& file);
    /// The characters drawn so far that no font has, each as UTF-8.
    std::vector<std::string> MissingCharacters() const;
    /// Whether the game's fonts can draw the character.
    bool CanDraw(char32_t character) const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

/// Tells the player, in a box of its own, why the game cannot go on: a game started from a desktop
/// has no terminal to read. Where there is no display, nothing shows.
void ShowFaultBox(const std::string& title, const std::string& text);

}  // namespace tarnwick
