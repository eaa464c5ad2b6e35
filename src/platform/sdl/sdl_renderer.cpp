#include "platform/sdl/sdl_renderer.h"

#include <SDL_image.h>
#include <malloc.h>

#include "platform/base/memory.h"
#include "platform/base/rounding.h"

namespace tarnwick {
namespace {

constexpr int kLargeBlock = 256 << 10;
constexpr int kSpareMemory = 16 << 20;

// Before the driver starts its threads, since each thread that takes an arena of its own keeps
// the most that it ever held there: the picture reader's would keep about 10 MB each.
void KeepMemoryLean() {
    mallopt(M_ARENA_MAX, 1);
    // Large blocks go back to the system at once, or the picture reader would keep its largest.
    // Small ones stay, since a software driver frees and asks for megabytes of them each frame.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kSpareMemory);
}

SDL_Renderer* CreateRenderer(SDL_Window& window) {
    KeepMemoryLean();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Asking for acceleration keeps SDL from its own software renderer, which does not filter.
    return Checked(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
        "draw with OpenGL");
}

SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window, const std::filesystem::path& fontFolder, Log& log)
    : _renderer(CreateRenderer(window)),
      _fonts(fontFolder),
      _glyphs(*_renderer, _fonts),
      _textures(*_renderer, log) {}

Vec2 SdlRenderer::Size() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

void SdlRenderer::Present() {
    SDL_RenderPresent(_renderer.get());
}

void SdlRenderer::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_Color pixel{};
    SDL_RenderReadPixels(_renderer.get(), &corner, kPixelFormat, &pixel, sizeof pixel);
}

void SdlRenderer::SavePicture(const std::filesystem::path& file) {
    const SdlSurface pixels = NewSurface(RoundToInt(Size().x), RoundToInt(Size().y));
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, kPixelFormat, pixels->pixels,
                             pixels->pitch) != 0 ||
        IMG_SavePNG(pixels.get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    }
}

float SdlRenderer::Advance(Font font, char32_t character) {
    return _fonts.Advance(font, character);
}

float SdlRenderer::Kerning(Font font, char32_t first, char32_t second) {
    return _fonts.Kerning(font, first, second);
}

InkHeight SdlRenderer::Ink(Font font, char32_t character) {
    return _fonts.Ink(font, character);
}

const Texture* SdlRenderer::TextureOf(const Picture& picture, const Picture* mask) {
    return _textures.TextureOf(picture, mask);
}

Glyph SdlRenderer::GlyphOf(const GlyphKey& key) {
    return _glyphs.GlyphOf(key);
}

void SdlRenderer::CatchUp() {
    // The pictures of a new screen come in at once, and the driver's work on the frames before
    // it has left much of the heap free: that goes back to the system before they take their room.
    ReclaimMemory();
    _textures.TakeArrivals(/*waitForAll=*/true);
    _glyphs.LiftLimit();
}

void SdlRenderer::Render(const DrawList& frame) {
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(_renderer.get());
    const Vertex* vertices = frame.vertices.data();
    for (const DrawList::Run& run : frame.runs) {
        SetClip(run.clip);
        DrawRun(run, vertices);
        vertices += 4 * static_cast<std::ptrdiff_t>(run.quads);
    }
    SDL_RenderFlush(_renderer.get());
    _glyphs.EndFrame();
    _textures.EndFrame();
}

void SdlRenderer::SetClip(const Rect& clip) {
    const Vec2 screen = Size();
    const SDL_Rect pixels{RoundToInt(clip.min.x), RoundToInt(screen.y - clip.max.y),
                          std::max(RoundToInt(clip.Size().x), 1),
                          std::max(RoundToInt(clip.Size().y), 1)};
    SDL_RenderSetClipRect(_renderer.get(), clip == Rect{{}, screen} ? nullptr : &pixels);
}

void SdlRenderer::DrawRun(const DrawList::Run& run, const Vertex* vertices) {
    for (int quad = Count(_indices) / 6; quad < run.quads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) _indices.push_back(4 * quad + corner);
    }
    const SDL_BlendMode blending = run.blended ? Premultiplied() : SDL_BLENDMODE_NONE;
    SDL_Texture* texture = nullptr;
    if (run.texture) {
        texture = static_cast<const SdlTexture*>(run.texture)->handle.get();
        SDL_SetTextureBlendMode(texture, blending);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer.get(), blending);
    }
    SDL_RenderGeometryRaw(_renderer.get(), texture, &vertices->position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&vertices->color), sizeof(Vertex),
                          &vertices->texturePoint.x, sizeof(Vertex), 4 * run.quads, _indices.data(),
                          6 * run.quads, sizeof(int));
}

}  // namespace tarnwick
