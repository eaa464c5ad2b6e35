/*
 * Measures and rasterises characters with SDL_ttf. Advance, Kerning and Ink fill a cache at the
 * first request and give fractions of the font size, which a caller scales to its own size.
 * Rasterise caches nothing and works on separate handles, whose size and outline it sets on each
 * call. FaceFor picks the face for all of them, falls back to the last one and notes the
 * characters that this one lacks too.
 */
#include "platform/sdl/font_set.h"

#include <algorithm>

#include "platform/text/utf8.h"

namespace tarnwick {
namespace {

constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
/// Measures come as whole pixels, so they are taken at a size at which that does not matter.
constexpr int kMeasuringSize = 512;
/// Up to this size letters are rasterised twice as wide, to stay sharp between two pixels.
constexpr int kLargestWidened = 40;
// At 72 dots per inch a point is one pixel, so font sizes can be given in pixels.
constexpr unsigned kDotsPerInch = 72;

TTF_Font* OpenFont(const std::filesystem::path& file, int hinting) {
    TTF_Font* font = Checked(TTF_OpenFont(file.c_str(), kMeasuringSize), "load " + file.string());
    TTF_SetFontHinting(font, hinting);
    return font;
}

// The font takes the top 8 bits and each character 28, and since code points need only 21 the
// parts cannot overlap. Font 1 with 0x41 and 0x56 gives 0x0100000410000056.
std::uint64_t KeyOf(Font font, char32_t first, char32_t second) {
    return static_cast<std::uint64_t>(font) << 56 | std::uint64_t{first} << 28 | second;
}

/// Between two bars, so that ink that overhangs the ends is not counted.
float WidthOf(TTF_Font& font, const std::u32string& text) {
    int width = 0;
    TTF_SizeUTF8(&font, EncodeUtf8(U"| " + text + U" |").c_str(), &width, nullptr);
    // The bars and spaces are still in the result, so a caller has to cancel them out.
    return static_cast<float>(width) / kMeasuringSize;
}

// A blank surface gives a negative width: at 10 by 8, min stays at (10, 8) and max at (-1, -1), so
// the width is -1 + 1 - 10 = -10. Rasterise relies on this.
SDL_Rect InkOf(const SDL_Surface& surface) {
    SDL_Point min{surface.w, surface.h};
    SDL_Point max{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (PixelAt(surface, x, y).a == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x), y};
        }
    }
    return {min.x, min.y, max.x + 1 - min.x, max.y + 1 - min.y};
}

}  // namespace

// The library is declared before the faces, so it starts before a font is opened and quits after
// the last is closed.
FontSet::Library::Library() {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

FontSet::Face::Face(const std::filesystem::path& file)
    : measuring(OpenFont(file, TTF_HINTING_NONE)), drawing(OpenFont(file, TTF_HINTING_LIGHT)) {}

FontSet::FontSet(const std::filesystem::path& folder) {
    for (const char* file : {"text.woff", "text-bold.woff", "title.woff", "stats.woff"}) {
        _faces.emplace_back(folder / file);
    }
    _faces.emplace_back(kChineseFont);
}

// The faces stay put after construction, so Kerning can compare the returned addresses to tell
// whether two characters share a face.
const FontSet::Face& FontSet::FaceFor(Font font, char32_t character) const {
    const Face& own = _faces[static_cast<std::size_t>(font)];
    if (TTF_GlyphIsProvided32(own.measuring.get(), character)) return own;
    if (character > ' ' && !TTF_GlyphIsProvided32(_faces.back().measuring.get(), character)) {
        _missing.insert(character);
    }
    return _faces.back();
}

bool FontSet::CanDraw(char32_t character) const {
    const auto has = [character](const Face& face) {
        return TTF_GlyphIsProvided32(face.measuring.get(), character) != 0;
    };
    return has(_faces.back()) || std::ranges::all_of(_faces, has);
}

float FontSet::Advance(Font font, char32_t character) {
    // The zero goes in first, so control characters keep it. An advance of 256 is stored as 256 /
    // 512 = 0.5, which is 10 pixels at size 20.
    const auto [entry, isNew] = _advances.try_emplace(KeyOf(font, character, 0), 0.0F);
    if (isNew && character >= ' ') {
        int advance = 0;
        TTF_GlyphMetrics32(FaceFor(font, character).measuring.get(), character, nullptr, nullptr,
                           nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

InkHeight FontSet::Ink(Font font, char32_t character) {
    const auto [entry, isNew] = _inks.try_emplace(KeyOf(font, character, 0));
    if (isNew && character > ' ') {
        int lowest = 0;
        int highest = 0;
        TTF_GlyphMetrics32(FaceFor(font, character).measuring.get(), character, nullptr, nullptr,
                           &lowest, &highest, nullptr);
        // Heights count up from the baseline, so a lowest point of -128 becomes a depth of 0.25,
        // while a glyph that ends above the baseline gets 0.
        entry->second = {static_cast<float>(std::max(highest, 0)) / kMeasuringSize,
                         static_cast<float>(std::max(-lowest, 0)) / kMeasuringSize};
    }
    return entry->second;
}

// The library kerns only whole strings, so a pair is compared with the same pair held apart.
float FontSet::Kerning(Font font, char32_t first, char32_t second) {
    constexpr char32_t kFirstUnkerned = 0x2e80;
    if (std::min(first, second) <= ' ' || std::max(first, second) >= kFirstUnkerned) return 0;
    const auto [entry, isNew] = _kernings.try_emplace(KeyOf(font, first, second), 0.0F);
    if (isNew && &FaceFor(font, first) == &FaceFor(font, second)) {
        TTF_Font& face = *FaceFor(font, first).measuring;
        // All advances cancel and the kerning remains. With letters of 300, bars of 100, spaces of
        // 130 and a kerning of -40, this is 1020 - 1420 + 820 - 460 = -40, before the division by
        // 512.
        entry->second = WidthOf(face, {first, second}) -
                        WidthOf(face, {first, U' ', U'|', U' ', second}) + WidthOf(face, U" | ") -
                        WidthOf(face, U"");
    }
    return entry->second;
}

FontSet::Raster FontSet::Rasterise(const GlyphKey& key) {
    if (key.character <= ' ') return {};
    TTF_Font* font = FaceFor(key.font, key.character).drawing.get();
    // An outline is equally thick both ways in the drawn picture, so halving a widened one would
    // thin its sides.
    const unsigned widening = key.outlinePixels == 0 && key.pixelSize <= kLargestWidened ? 2 : 1;
    // The handle keeps the outline of the last call, which must not enter the metrics below.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSizeDPI(font, key.pixelSize, kDotsPerInch * widening, kDotsPerInch);

    // The library moves the pen inwards to make room for overhanging ink and for the outline.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, key.character, &left, nullptr, nullptr, &top, nullptr);
    const SDL_Point pen{std::max(-left, 0) + key.outlinePixels,
                        std::max(top, TTF_FontAscent(font)) + key.outlinePixels};

    TTF_SetFontOutline(font, key.outlinePixels);
    const SdlSurface drawn(TTF_RenderGlyph32_Blended(font, key.character, {255, 255, 255, 255}));
    if (!drawn) return {};
    SdlSurface pixels = InPixelFormat(*drawn);
    const SDL_Rect ink = InkOf(*pixels);
    if (ink.w <= 0) return {};
    // Undoes the widening and turns rows that count down into heights above the baseline. With a
    // widening of 2 and the pen at (4, 30), the pixel corner (24, 10) becomes (10, 20).
    const auto fromPen = [&](int x, int y) {
        return Vec2{static_cast<float>(x - pen.x) / static_cast<float>(widening),
                    static_cast<float>(pen.y - y)};
    };
    return {std::move(pixels), ink, {fromPen(ink.x, ink.y + ink.h), fromPen(ink.x + ink.w, ink.y)}};
}

}  // namespace tarnwick
