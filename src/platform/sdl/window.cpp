/*
 * Joins the game to SDL: it opens the window, turns SDL's events into calls on the pointer and
 * keyboard, and shows scenes. Drawing a scene composes a frame on the canvas, and presenting then
 * hands that frame to the renderer, so the one must come before the other. Positions reach the
 * pointer in pixels counted upwards from the bottom, while SDL counts window units downwards from
 * the top.
 */
#include "platform/sdl/window.h"

#include "platform/base/rounding.h"
#include "platform/graphics/canvas.h"
#include "platform/input/keyboard.h"
#include "platform/input/pointer.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/text/utf8.h"

namespace tarnwick {
namespace {

struct Video {
    explicit Video(bool offscreen) {
        if (offscreen) {
            // Only this priority wins over a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Ctrl+C then ends the process directly instead of becoming an SDL_QUIT event that has
            // to be polled for.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackToNoDisplay()) {
            throw std::runtime_error(
                "There is no display to open a window on. Start the game from a desktop session.");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// Finding no display, SDL quietly picks a driver that shows nothing.
    static bool FellBackToNoDisplay() {
        // The name is null until video has started, so this may run only after SDL_InitSubSystem
        // has succeeded; the `||` in the constructor sees to that.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver that was asked for by name is accepted even if it shows nothing, which is how
        // an offscreen window gets past this test.
        return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
    }
};

SDL_Window* OpenWindow(const Window::Settings& settings) {
    SDL_Window* window = Checked(
        SDL_CreateWindow(settings.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         RoundToInt(settings.size.x), RoundToInt(settings.size.y),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "open a window");
    // SDL enlarges a window that is below its minimum, so an offscreen one is left at exactly the
    // size asked for.
    if (!settings.offscreen) SDL_SetWindowMinimumSize(window, 480, 360);
    return window;
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

// One key press can bring both a key and a text event, and a held key repeats SDL_KEYDOWN, so
// `Press` may come several times before one `Release`.
void HandOnTyping(const SDL_Event& event, Keyboard& keyboard) {
    if (event.type == SDL_TEXTINPUT) keyboard.Type(event.text.text);
    if (event.type == SDL_TEXTEDITING) keyboard.Compose(event.edit.text);
    // The event is a union, so `event.key` may be read only once the type is known to be a key's.
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
    if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
        event.type == SDL_KEYDOWN ? keyboard.Press(*key) : keyboard.Release(*key);
    }
}

}  // namespace

struct Window::Parts {
    Parts(const Settings& settings, Log& log)
        : offscreen(settings.offscreen),
          video(offscreen),
          window(OpenWindow(settings)),
          renderer(*window, settings.fontFolder, log) {}

    /// On a dense display the window counts in coarser units than pixels.
    Vec2 PixelsPerUnit() const {
        SDL_Point units{};
        SDL_GetWindowSize(window.get(), &units.x, &units.y);
        return renderer.Size() *
               Vec2{1 / static_cast<float>(units.x), 1 / static_cast<float>(units.y)};
    }

    // Gives the centre of a pixel. In a window of 1280 by 720 units drawn with 2560 by 1440
    // pixels, (10, 20) becomes (20.5, 1440 - 40 - 0.5) = (20.5, 1399.5).
    Vec2 ToScreen(int x, int y) const {
        const Vec2 point = Vec2{static_cast<float>(x), static_cast<float>(y)} * PixelsPerUnit();
        return {point.x + 0.5F, renderer.Size().y - point.y - 0.5F};
    }

    // SDL reports the first finger as a mouse, so both take this way.
    void HandOnPointing(const SDL_Event& event, Pointer& pointer) const {
        if (event.type == SDL_MOUSEMOTION) pointer.MoveTo(ToScreen(event.motion.x, event.motion.y));
        // Scrolling right counts as scrolling down: one step up gives 1, one step right gives -1.
        if (event.type == SDL_MOUSEWHEEL)
            pointer.Wheel(event.wheel.preciseY - event.wheel.preciseX);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
            pointer.Leave();
        }
        if (!IsPrimaryButton(event)) return;
        // Moving first makes the press or release count at its own place, not at that of the last
        // motion.
        pointer.MoveTo(ToScreen(event.button.x, event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) return pointer.Press();
        pointer.Release();
        // A lifted finger points nowhere, whereas a mouse stays where it was released.
        if (event.button.which == SDL_TOUCH_MOUSEID) pointer.Leave();
    }

    static bool IsPrimaryButton(const SDL_Event& event) {
        return (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
               event.button.button == SDL_BUTTON_LEFT;
    }

    /// Input methods and on-screen keyboards open only while something can be typed into.
    void FollowFocus(const Keyboard& keyboard) const {
        // This runs at every poll, and does nothing while SDL's state already agrees with the
        // focus.
        if (static_cast<bool>(keyboard.focus) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        if (!keyboard.focus) return SDL_StopTextInput();
        const Rect field = keyboard.focus->Object().ScreenPlacement().Bounds();
        // Back from pixels to SDL's units, where the top edge is the corner: with 1440 pixels of
        // height, two to a unit, a field whose top is at 1400 starts (1440 - 1400) / 2 = 20 units
        // down.
        const Vec2 corner = Vec2{field.min.x, renderer.Size().y - field.max.y} / PixelsPerUnit().y;
        const Vec2 size = field.Size() / PixelsPerUnit().y;
        const SDL_Rect place{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x),
                             RoundToInt(size.y)};
        SDL_SetTextInputRect(&place);
        SDL_StartTextInput();
    }

    // The order of these members matters: each is made from or relies on those above it, and they
    // are destroyed in reverse, so the renderer goes before its window and the window before
    // video.
    bool offscreen;
    Video video;
    SdlOwned<SDL_Window, SDL_DestroyWindow> window;
    SdlRenderer renderer;
    Canvas canvas{renderer};
};

Window::Window(const Settings& settings, Log& log)
    : _parts(std::make_unique<Parts>(settings, log)) {}

// Defined here because the owning pointer can only destroy `Parts` where the type is complete.
Window::~Window() = default;

Vec2 Window::Size() const {
    return _parts->renderer.Size();
}

bool Window::PollInput(Pointer& pointer, Keyboard& keyboard) {
    _parts->FollowFocus(keyboard);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Events behind this one stay in the queue.
        if (event.type == SDL_QUIT) return false;
        _parts->HandOnPointing(event, pointer);
        HandOnTyping(event, keyboard);
        // What follows a press or a release waits, so that the game sees each in a frame of its
        // own.
        if (Parts::IsPrimaryButton(event)) break;
    }
    return true;
}

void Window::Show(Scene& scene) {
    if ((SDL_GetWindowFlags(_parts->window.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
    Draw(scene);
    Present();
}

// The first pass asks for the pictures and so starts their reading; the second finds them ready.
// Up to eight pictures still on their way are let pass if each is less than 300 high, and turn up
// in a later frame.
void Window::Draw(Scene& scene) {
    _parts->canvas.DrawFrame(scene);
    if (!_parts->renderer.IsMissingMuch()) return;
    // A new screen is held back until it is whole.
    _parts->renderer.CatchUp();
    _parts->canvas.DrawFrame(scene);
}

void Window::Present() {
    // Rendering also closes the frame in the texture cache, which may later drop the textures this
    // frame points to. Each call therefore needs a fresh `Draw` before it.
    _parts->renderer.Render(_parts->canvas.Frame());
    // Presenting does nothing without a display, and frames would pile up undrawn.
    _parts->offscreen ? _parts->renderer.Finish() : _parts->renderer.Present();
}

void Window::SavePicture(Scene& scene, const std::filesystem::path& file) {
    // Twice, because a text is at its sharpest once it has kept its size for a frame.
    _parts->canvas.DrawFrame(scene);
    // Unlike in `Draw`, this wait is unconditional, since even one small picture would be missed
    // in the file.
    _parts->renderer.CatchUp();
    _parts->canvas.DrawFrame(scene);
    _parts->renderer.Render(_parts->canvas.Frame());
    // The pixels are read before any presenting, after which the contents of the back buffer are
    // no longer defined.
    _parts->renderer.SavePicture(file);
}

std::vector<std::string> Window::MissingCharacters() const {
    std::vector<std::string> characters;
    for (const char32_t character : _parts->renderer.MissingCharacters()) {
        characters.push_back(EncodeUtf8(std::u32string(1, character)));
    }
    return characters;
}

bool Window::CanDraw(char32_t character) const {
    return _parts->renderer.CanDraw(character);
}

// SDL allows this call even before video has started, so it can also report that the window failed
// to open.
void ShowFaultBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace tarnwick
