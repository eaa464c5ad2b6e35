#pragma once

#include <deque>
#include <map>

#include "platform/sdl/font_set.h"

namespace tarnwick {

/// Rasterised characters, packed in rows on a few large textures so that texts draw in long runs.
class GlyphAtlas {
public:
    GlyphAtlas(SDL_Renderer& renderer, FontSet& fonts) : _renderer(renderer), _fonts(fonts) {}

    const Glyph& GlyphOf(const GlyphKey& key);
    /// Call once the frame is drawn. An atlas that has grown too large starts afresh.
    void EndFrame();

private:
    Glyph Add(const FontSet::Raster& raster);
    SDL_Rect Reserve(int width, int height);

    SDL_Renderer& _renderer;
    FontSet& _fonts;
    std::deque<SdlTexture> _pages;
    std::map<GlyphKey, Glyph> _glyphs;
    /// The used part of the row that is being filled.
    SDL_Rect _row{};
};

}  // namespace tarnwick
