#include "platform/sdl/glyph_atlas.h"

namespace tarnwick {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 5;
/// Blank pixels around each glyph: the inner one is drawn, to give a soft edge at any position.
constexpr int kRim = 2;

}  // namespace

const Glyph& GlyphAtlas::GlyphOf(const GlyphKey& key) {
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) entry->second = Add(_fonts.Rasterise(key));
    return entry->second;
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
    if (_pages.size() <= kMostPages) return;
    _glyphs.clear();
    _pages.clear();
}

}  // namespace tarnwick
