#include "platform/sdl/texture_cache.h"

#include <SDL_opengl.h>

#include <ranges>

#include "platform/base/lists.h"

namespace tarnwick {
namespace {

/// A frame may do without a few small pictures, but not without more, or without a backdrop.
constexpr int kMostMissing = 8;
constexpr float kBackdropHeight = 300;
/// How long a wait for the pictures of a new screen looks at one before it looks at all again.
constexpr auto kWaitForNext = std::chrono::milliseconds(1);

template <class Function>
Function GlFunction(const char* name) {
    return reinterpret_cast<Function>(Checked(SDL_GL_GetProcAddress(name), "reach OpenGL"));
}

// Sampling one level takes half the time of blending two, which counts without a graphics card.
// The bias leans towards the larger level, to keep pictures sharp.
void SampleNearestLevel() {
    const auto set = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.4F);
}

void SetRowLength(const SDL_Surface& pixels) {
    GlFunction<decltype(&glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, pixels.pitch / 4);
}

/// Into the bound texture, which gets room for every level at once.
void StoreAllLevels(const std::vector<SdlSurface>& levels) {
    using Store = void (*)(GLenum, GLsizei, GLenum, GLsizei, GLsizei);
    const auto store = GlFunction<Store>("glTexStorage2D");
    const auto write = GlFunction<decltype(&glTexSubImage2D)>("glTexSubImage2D");
    store(GL_TEXTURE_2D, Count(levels), GL_RGBA8, levels.front()->w, levels.front()->h);
    for (int level = 0; level < Count(levels); ++level) {
        const SDL_Surface& pixels = *levels[level];
        SetRowLength(pixels);
        write(GL_TEXTURE_2D, level, 0, 0, pixels.w, pixels.h, GL_RGBA, GL_UNSIGNED_BYTE,
              pixels.pixels);
    }
    SampleNearestLevel();
}

/// For a driver that cannot make room for all levels at once: the picture, then its mipmaps.
void AddLevels(SDL_Texture& texture, const std::vector<SdlSurface>& levels) {
    SDL_UpdateTexture(&texture, nullptr, levels.front()->pixels, levels.front()->pitch);
    if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    const auto upload = GlFunction<decltype(&glTexImage2D)>("glTexImage2D");
    for (int level = 1; level < Count(levels); ++level) {
        const SDL_Surface& pixels = *levels[level];
        SetRowLength(pixels);
        upload(GL_TEXTURE_2D, level, GL_RGBA8, pixels.w, pixels.h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.pixels);
    }
    SampleNearestLevel();
    SDL_GL_UnbindTexture(&texture);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, Log& log)
    : _renderer(renderer),
      _log(log),
      _storesAllLevels(SDL_GL_ExtensionSupported("GL_ARB_texture_storage") == SDL_TRUE) {}

const Texture* TextureCache::TextureOf(const Picture& picture, const Picture* mask) {
    if (picture.file.empty() || (mask && mask->file.empty())) return nullptr;
    const auto [found, isNew] = _entries.try_emplace({&picture, mask});
    Entry& entry = found->second;
    if (isNew) _arriving.push_back({&entry, &picture, _reader.Read(picture, mask)});
    entry.lastFrame = _frame;
    return entry.texture ? &*entry.texture : nullptr;
}

bool TextureCache::IsMissingMuch() const {
    return Count(_arriving) > kMostMissing ||
           std::ranges::any_of(_arriving, [](const Arrival& arrival) {
               return arrival.picture->size.y >= kBackdropHeight;
           });
}

void TextureCache::TakeArrivals(bool waitForAll) {
    TakeReadyArrivals();
    // Each picture is taken as soon as it is read, whichever it is: one taken in turn would leave
    // those read while it was still on its way to wait beside it, in full.
    while (waitForAll && !_arriving.empty()) {
        _arriving.front().pixels.wait_for(kWaitForNext);
        TakeReadyArrivals();
    }
}

void TextureCache::TakeReadyArrivals() {
    std::erase_if(_arriving, [&](Arrival& arrival) {
        if (arrival.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        _log.Guard([&] { Upload(*arrival.entry, arrival.pixels.get()); });
        return true;
    });
}

void TextureCache::Upload(Entry& entry, const PicturePixels& pixels) {
    const SDL_Surface& whole = *pixels.levels.front();
    // Each level of the mipmaps takes a quarter of the one above it.
    const std::size_t bytes = static_cast<std::size_t>(whole.pitch) * whole.h * 4 / 3;
    MakeRoom(bytes);
    SdlTexture& texture = entry.texture.emplace(_renderer, whole.w, whole.h);
    texture.opaque = pixels.opaque;
    WriteLevels(*texture.handle, pixels.levels);
    entry.bytes = bytes;
    _bytes += bytes;
}

// A texture told of its levels one by one has room made for the first alone. A software driver
// then holds it twice, in that room and in a larger one for all the levels, until it is drawn.
void TextureCache::WriteLevels(SDL_Texture& texture, const std::vector<SdlSurface>& levels) const {
    if (!_storesAllLevels || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) {
        return AddLevels(texture, levels);
    }
    StoreAllLevels(levels);
    SDL_GL_UnbindTexture(&texture);
}

void TextureCache::MakeRoom(std::size_t bytes) {
    const auto isSpare = [this](const auto& entry) {
        return entry.second.texture && entry.second.lastFrame != _frame;
    };
    while (_bytes + bytes > kMostBytes) {
        auto spare = _entries | std::views::filter(isSpare);
        const auto oldest = std::ranges::min_element(
            spare, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest == spare.end()) return;
        _bytes -= oldest->second.bytes;
        _entries.erase(oldest.base());
    }
}

void TextureCache::EndFrame() {
    TakeArrivals(/*waitForAll=*/false);
    MakeRoom(0);
    ++_frame;
}

}  // namespace tarnwick
