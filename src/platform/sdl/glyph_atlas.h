#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdl/font_set.h"

namespace tarnwick {

/// Rasterised characters, packed in rows on a few large textures so that texts draw in long runs.
class GlyphAtlas {
public:
    /// The pages kept from one frame to the next. A frame that shows more text takes more, for it.
    static constexpr std::size_t kMostPages = 5;

    GlyphAtlas(SDL_Renderer& renderer, FontSet& fonts) : _renderer(renderer), _fonts(fonts) {}

    /// A frame rasterises only a few glyphs anew. For the rest it stretches the nearest size that
    /// is at hand, so a new text sharpens over a few frames and does not stall one.
    Glyph GlyphOf(const GlyphKey& key);
    /// Lets this frame rasterise all that it needs.
    void LiftLimit() { _effortLeft = std::numeric_limits<int>::max(); }
    /// Call once the frame is drawn. Pages past the bound go, those unused for longest first.
    void EndFrame();
    std::size_t PageCount() const { return _pages.size(); }

private:
    static constexpr int kEffortPerFrame = 6;

    struct Page {
        Page(SDL_Renderer& renderer, int size) : texture(renderer, size, size) {}

        SdlTexture texture;
        std::uint64_t lastFrame = 0;
    };
    struct Placed {
        Glyph glyph;
        /// Null for a character without ink.
        Page* page = nullptr;
    };

    Glyph Use(const Placed& placed);
    std::optional<Placed> StandInFor(const GlyphKey& key) const;
    Placed Add(const FontSet::Raster& raster);
    SDL_Rect Reserve(int width, int height);
    /// A page to fill from the top: a new one, or the one unused for longest, emptied.
    Page& FreshPage();
    Page* LeastRecentlyUsed() const;
    void Forget(const Page& page);

    SDL_Renderer& _renderer;
    FontSet& _fonts;
    /// Apart, since glyphs point at their pages.
    std::vector<std::unique_ptr<Page>> _pages;
    std::map<GlyphKey, Placed> _glyphs;
    /// The page that is being filled, and the used part of its last row.
    Page* _filling = nullptr;
    SDL_Rect _row{};
    int _effortLeft = kEffortPerFrame;
    std::uint64_t _frame = 0;
};

}  // namespace tarnwick
