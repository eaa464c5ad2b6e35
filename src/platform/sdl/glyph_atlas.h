#pragma once

#include <deque>
#include <limits>
#include <map>
#include <optional>

#include "platform/sdl/font_set.h"

namespace tarnwick {

/// Rasterised characters, packed in rows on a few large textures so that texts draw in long runs.
class GlyphAtlas {
public:
    GlyphAtlas(SDL_Renderer& renderer, FontSet& fonts) : _renderer(renderer), _fonts(fonts) {}

    /// A frame rasterises only a few glyphs anew. For the rest it stretches the nearest size that
    /// is at hand, so a new text sharpens over a few frames and does not stall one.
    Glyph GlyphOf(const GlyphKey& key);
    /// Lets this frame rasterise all that it needs.
    void LiftLimit() { _effortLeft = std::numeric_limits<int>::max(); }
    /// Call once the frame is drawn. An atlas that has grown too large starts afresh.
    void EndFrame();

private:
    static constexpr int kEffortPerFrame = 6;

    std::optional<Glyph> StandInFor(const GlyphKey& key) const;
    Glyph Add(const FontSet::Raster& raster);
    SDL_Rect Reserve(int width, int height);

    SDL_Renderer& _renderer;
    FontSet& _fonts;
    std::deque<SdlTexture> _pages;
    std::map<GlyphKey, Glyph> _glyphs;
    /// The used part of the row that is being filled.
    SDL_Rect _row{};
    int _effortLeft = kEffortPerFrame;
};

}  // namespace tarnwick
