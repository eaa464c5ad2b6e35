/*
 * Ties SDL's C resources to owning pointers, and turns a null result into an exception that
 * carries SDL's own error text. Surfaces and textures made here share one pixel format, which lets
 * `PixelAt` treat a surface as an array of whole pixels.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/graphics/renderer.h"

namespace tarnwick {

// The freeing function is part of the type, so an owner needs no deleter handed to it; a null
// owner never calls it.
template <auto kFree>
struct FreeWith {
    template <class T>
    void operator()(T* resource) const {
        kFree(resource);
    }
};

template <class T, auto kFree>
using SdlOwned = std::unique_ptr<T, FreeWith<kFree>>;
using SdlSurface = SdlOwned<SDL_Surface, SDL_FreeSurface>;

/// `resource`, unless SDL failed to make it.
template <class T>
T* Checked(T* resource, const std::string& what) {
    if (!resource) throw std::runtime_error("Cannot " + what + ": " + SDL_GetError());
    return resource;
}

/// Four bytes a pixel, in the order red, green, blue, opacity.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

inline SdlSurface NewSurface(int width, int height) {
    return SdlSurface(Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat),
                              "make room for a picture"));
}

inline SdlSurface InPixelFormat(SDL_Surface& surface) {
    return SdlSurface(
        Checked(SDL_ConvertSurfaceFormat(&surface, kPixelFormat, 0), "convert a picture"));
}

// The surface must be in `kPixelFormat` and hold the point. Rows are stepped by pitch, which
// counts bytes and may exceed the width: with a pitch of 32, pixel (3, 2) is element 2 * 8 + 3 =
// 19.
inline SDL_Color& PixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<SDL_Color*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

/// A filtered texture with premultiplied opacity.
struct SdlTexture : Texture {
    SdlTexture(SDL_Renderer& renderer, int width, int height)
        : handle(Checked(
              SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height),
              "make a texture")) {
        SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    }

    SdlOwned<SDL_Texture, SDL_DestroyTexture> handle;
};

}  // namespace tarnwick
