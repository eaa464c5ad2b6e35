#include "platform/sdl/glyph_atlas.h"

namespace tarnwick {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 5;
/// Blank pixels around each glyph: the inner one is drawn, to give a soft edge at any position.
constexpr int kRim = 2;
/// An outline takes about as long to rasterise as this many plain glyphs.
constexpr int kOutlineEffort = 3;

}  // namespace

Glyph GlyphAtlas::GlyphOf(const GlyphKey& key) {
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    if (_effortLeft <= 0) {
        if (const std::optional<Glyph> standIn = StandInFor(key)) return *standIn;
    }
    _effortLeft -= key.outlinePixels > 0 ? kOutlineEffort : 1;
    return _glyphs[key] = Add(_fonts.Rasterise(key));
}

// The smallest size that is no smaller than the one wanted, or else the largest.
std::optional<Glyph> GlyphAtlas::StandInFor(const GlyphKey& key) const {
    const auto end = _glyphs.lower_bound({key.font, key.character + 1, 0, 0});
    auto best = end;
    for (auto other = _glyphs.lower_bound({key.font, key.character, 0, 0}); other != end; ++other) {
        if ((other->first.outlinePixels > 0) != (key.outlinePixels > 0)) continue;
        best = other;
        if (other->first.pixelSize >= key.pixelSize) break;
    }
    if (best == end) return std::nullopt;
    const float zoom =
        static_cast<float>(key.pixelSize) / static_cast<float>(best->first.pixelSize);
    Glyph glyph = best->second;
    glyph.rect = {glyph.rect.min * zoom, glyph.rect.max * zoom};
    return glyph;
}

Glyph GlyphAtlas::Add(const FontSet::Raster& raster) {
    if (!raster.pixels) return {};
    const SDL_Rect& ink = raster.ink;
    const SDL_Rect place = Reserve(ink.w + 2 * kRim, ink.h + 2 * kRim);
    const SdlSurface pixels = NewSurface(place.w, place.h);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            const Uint8 cover = PixelAt(*raster.pixels, ink.x + x, ink.y + y).a;
            PixelAt(*pixels, kRim + x, kRim + y) = {cover, cover, cover, cover};
        }
    }
    SDL_UpdateTexture(_pages.back().handle.get(), &place, pixels->pixels, pixels->pitch);

    const Vec2 rim{raster.rect.Size().x / static_cast<float>(ink.w), 1};
    const auto onPage = [](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(kPageSize - y)} / kPageSize;
    };
    return {
        &_pages.back(),
        {raster.rect.min - rim, raster.rect.max + rim},
        {onPage(place.x + 1, place.y + place.h - 1), onPage(place.x + place.w - 1, place.y + 1)}};
}

SDL_Rect GlyphAtlas::Reserve(int width, int height) {
    if (_row.w + width > kPageSize) _row = {0, _row.y + _row.h, 0, 0};
    if (_pages.empty() || _row.y + height > kPageSize) {
        _pages.emplace_back(_renderer, kPageSize, kPageSize);
        _row = {};
    }
    const SDL_Rect place{_row.w, _row.y, width, height};
    _row.w += width;
    _row.h = std::max(_row.h, height);
    return place;
}

void GlyphAtlas::EndFrame() {
    _effortLeft = kEffortPerFrame;
    if (_pages.size() <= kMostPages) return;
    _glyphs.clear();
    _pages.clear();
}

}  // namespace tarnwick
