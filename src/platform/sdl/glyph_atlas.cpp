#include "platform/sdl/glyph_atlas.h"

namespace tarnwick {
namespace {

constexpr int kPageSize = 1024;
/// Blank pixels around each glyph: the inner one is drawn, to give a soft edge at any position.
constexpr int kRim = 2;
/// An outline takes about as long to rasterise as this many plain glyphs.
constexpr int kOutlineEffort = 3;

}  // namespace

Glyph GlyphAtlas::GlyphOf(const GlyphKey& key) {
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return Use(known->second);
    if (_effortLeft <= 0) {
        if (const std::optional<Placed> standIn = StandInFor(key)) return Use(*standIn);
    }
    _effortLeft -= key.outlinePixels > 0 ? kOutlineEffort : 1;
    const Placed placed = Add(_fonts.Rasterise(key));
    return Use(_glyphs[key] = placed);
}

Glyph GlyphAtlas::Use(const Placed& placed) {
    if (placed.page) placed.page->lastFrame = _frame;
    return placed.glyph;
}

// The smallest size that is no smaller than the one wanted, or else the largest.
std::optional<GlyphAtlas::Placed> GlyphAtlas::StandInFor(const GlyphKey& key) const {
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
    Placed placed = best->second;
    placed.glyph.rect = {placed.glyph.rect.min * zoom, placed.glyph.rect.max * zoom};
    return placed;
}

GlyphAtlas::Placed GlyphAtlas::Add(const FontSet::Raster& raster) {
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
    SDL_UpdateTexture(_filling->texture.handle.get(), &place, pixels->pixels, pixels->pitch);

    const Vec2 rim{raster.rect.Size().x / static_cast<float>(ink.w), 1};
    const auto onPage = [](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(kPageSize - y)} / kPageSize;
    };
    return {
        {&_filling->texture,
         {raster.rect.min - rim, raster.rect.max + rim},
         {onPage(place.x + 1, place.y + place.h - 1), onPage(place.x + place.w - 1, place.y + 1)}},
        _filling};
}

SDL_Rect GlyphAtlas::Reserve(int width, int height) {
    if (_row.w + width > kPageSize) _row = {0, _row.y + _row.h, 0, 0};
    if (!_filling || _row.y + height > kPageSize) {
        _filling = &FreshPage();
        _row = {};
    }
    const SDL_Rect place{_row.w, _row.y, width, height};
    _row.w += width;
    _row.h = std::max(_row.h, height);
    return place;
}

// A page that this frame draws from must last until the frame is shown. Each glyph is written
// whole, blank rim and all, so nothing of the page's earlier glyphs shows through.
GlyphAtlas::Page& GlyphAtlas::FreshPage() {
    Page* oldest = _pages.size() < kMostPages ? nullptr : LeastRecentlyUsed();
    if (!oldest || oldest->lastFrame == _frame) {
        return *_pages.emplace_back(std::make_unique<Page>(_renderer, kPageSize));
    }
    Forget(*oldest);
    return *oldest;
}

GlyphAtlas::Page* GlyphAtlas::LeastRecentlyUsed() const {
    return std::ranges::min_element(_pages, {}, [](const auto& page) { return page->lastFrame; })
        ->get();
}

void GlyphAtlas::Forget(const Page& page) {
    std::erase_if(_glyphs, [&](const auto& entry) { return entry.second.page == &page; });
    if (_filling == &page) _filling = nullptr;
}

void GlyphAtlas::EndFrame() {
    _effortLeft = kEffortPerFrame;
    while (_pages.size() > kMostPages) {
        const Page* oldest = LeastRecentlyUsed();
        Forget(*oldest);
        std::erase_if(_pages, [&](const auto& page) { return page.get() == oldest; });
    }
    ++_frame;
}

}  // namespace tarnwick
