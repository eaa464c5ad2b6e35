#include "platform/sdl/texture_cache.h"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include "platform/base/rounding.h"

namespace tarnwick {
namespace {

constexpr std::size_t kMostBytes = std::size_t{80} << 20;

SdlSurface ReadPicture(const Picture& picture) {
    const SdlSurface file(Checked(IMG_Load(picture.file.c_str()), "load " + picture.file));
    return InPixelFormat(*file);
}

/// The largest middle part of `art` that has the mask's shape, with the mask's opacity.
SdlSurface CutToMask(const SDL_Surface& art, const Picture& mask) {
    const float zoom =
        std::min(static_cast<float>(art.w) / mask.size.x, static_cast<float>(art.h) / mask.size.y);
    SdlSurface cut = NewSurface(std::clamp(RoundToInt(mask.size.x * zoom), 1, art.w),
                                std::clamp(RoundToInt(mask.size.y * zoom), 1, art.h));
    SDL_SoftStretchLinear(ReadPicture(mask).get(), nullptr, cut.get(), nullptr);
    for (int y = 0; y < cut->h; ++y) {
        for (int x = 0; x < cut->w; ++x) {
            SDL_Color pixel = PixelAt(art, x + (art.w - cut->w) / 2, y + (art.h - cut->h) / 2);
            pixel.a = pixel.a * PixelAt(*cut, x, y).a / 255;
            PixelAt(*cut, x, y) = pixel;
        }
    }
    return cut;
}

/// Premultiplied pixels blend and shrink without dark fringes. Tells whether all were opaque.
bool Premultiply(SDL_Surface& surface) {
    bool opaque = true;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            SDL_Color& pixel = PixelAt(surface, x, y);
            if (pixel.a == 255) continue;
            opaque = false;
            for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = (*channel * pixel.a + 127) / 255;
            }
        }
    }
    return opaque;
}

template <class Function>
Function GlFunction(const char* name) {
    return reinterpret_cast<Function>(Checked(SDL_GL_GetProcAddress(name), "reach OpenGL"));
}

// Sampling one level takes half the time of blending two, which counts without a graphics card.
// The bias leans towards the larger level, to keep pictures sharp.
void AddMipmaps(SDL_Texture& texture) {
    if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    GlFunction<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap")(GL_TEXTURE_2D);
    const auto set = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.4F);
    SDL_GL_UnbindTexture(&texture);
}

}  // namespace

const Texture* TextureCache::TextureOf(const Picture& picture, const Picture* mask) {
    if (picture.file.empty() || (mask && mask->file.empty())) return nullptr;
    const auto [found, isNew] = _entries.try_emplace({&picture, mask});
    Entry& entry = found->second;
    if (isNew) _log.Guard([&] { Load(entry, picture, mask); });
    entry.lastFrame = _frame;
    return entry.texture ? &*entry.texture : nullptr;
}

void TextureCache::Load(Entry& entry, const Picture& picture, const Picture* mask) {
    SdlSurface pixels = ReadPicture(picture);
    if (mask) pixels = CutToMask(*pixels, *mask);
    SdlTexture& texture = entry.texture.emplace(_renderer, pixels->w, pixels->h);
    texture.opaque = Premultiply(*pixels);
    SDL_UpdateTexture(texture.handle.get(), nullptr, pixels->pixels, pixels->pitch);
    AddMipmaps(*texture.handle);
    entry.bytes = static_cast<std::size_t>(pixels->pitch) * pixels->h * 4 / 3;
    _bytes += entry.bytes;
}

void TextureCache::EndFrame() {
    while (_bytes > kMostBytes) {
        const auto oldest = std::ranges::min_element(
            _entries, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == _frame) break;
        _bytes -= oldest->second.bytes;
        _entries.erase(oldest);
    }
    ++_frame;
}

}  // namespace tarnwick
