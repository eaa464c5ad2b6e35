/*
 * Keeps a text, its layout and the size of its letter images in step with each other, and draws
 * the result. Draw first calls Text(), which brings translated words up to date and drops the
 * layout when they are looked up anew. UpdateLayout then rebuilds a layout that is missing or was
 * made for another box or style. ChooseRaster and DrawLetters both read that layout, so they must
 * come after it.
 */
#include "platform/text/label.h"

#include <utility>

#include "platform/base/rounding.h"
#include "platform/graphics/canvas.h"
#include "platform/screens/screen_fields.h"
#include "platform/screens/theme.h"
#include "platform/services/localisation.h"

namespace tarnwick {
namespace {

constexpr float kSmallestRaster = 4;
constexpr float kLargestRaster = 256;

}  // namespace

void Label::Describe(Fields& fields) {
    style.Describe(fields);
    // The style is read first because its colour becomes the label's own, which is the one that
    // DrawLetters uses.
    color = style.color;
    fields("text", _key);
    fields("literal", _text);
    fields("markup", markup);
    // A literal text wins over a key: Text() returns _text as it stands only while there is no
    // key.
    if (!_text.empty()) _key.reset();
}

void Label::SetText(std::string text) {
    _key.reset();
    _defaultText.reset();
    // The key is already gone here, so even an unchanged text stops following the language, yet
    // its layout is kept.
    if (text == _text) return;
    _text = std::move(text);
    _layout.reset();
}

void Label::SetKey(std::string key, std::optional<std::string> defaultText) {
    _key = std::move(key);
    _defaultText = std::move(defaultText);
    // An empty revision equals no number, so the next Text() is sure to look the new key up.
    _revision.reset();
}

const std::string& Label::Text() {
    if (!_key) return _text;
    const auto& localisation = GetScene().Service<Localisation>();
    // The exchange stores the current revision and hands back the old one, so each change of
    // language costs one lookup.
    if (std::exchange(_revision, localisation.Revision()) != localisation.Revision()) {
        _text = localisation.Lookup(*_key, _defaultText);
        _layout.reset();
    }
    return _text;
}

void Label::UpdateLayout(Canvas& canvas) {
    const Rect& box = canvas.Place().rect;
    if (_layout && _laidOutBox == box && _laidOutStyle == style) return;
    const std::vector<Letter> letters =
        markup ? MarkedUpLetters(_text, style.font, GetScene().Service<Theme>())
               : PlainLetters(_text, style.font);
    _layout = LayOutText(letters, style, box, canvas.GetRenderer());
    _laidOutBox = box;
    _laidOutStyle = style;
}

// A text at rest is rasterised at the size shown. One that is growing or shrinking borrows from a
// few sizes, half an octave apart, or every frame of a tween would rasterise it anew.
Label::Raster Label::ChooseRaster(const Affine& toScreen) {
    const float shown = _layout->size * toScreen.yAxis.Length();
    const float before = std::exchange(_lastPixelSize, shown);
    // A label that was never drawn has 0 here and counts as resting, so its first frame is sharp.
    const bool atRest = before == 0 || std::abs(shown - before) < 1e-3F;
    // Rounds up to the next half power of two: 20 pixels give ceil(8.64) / 2 = 4.5, and 2^4.5 is
    // about 22.6.
    const float size = atRest ? shown : std::exp2(std::ceil(std::log2(shown) * 2) / 2);
    const float limited = std::clamp(size, kSmallestRaster, kLargestRaster);
    const bool upright = toScreen.xAxis.y == 0 && toScreen.xAxis.x == toScreen.yAxis.y;
    // A clamped size has to be scaled on its way to the screen, so it cannot be exact.
    return {RoundToInt(limited), atRest && upright && toScreen.xAxis.x > 0 && limited == size};
}

void Label::Draw(Canvas& canvas) {
    if ((Text().empty() && !showsCaret) || canvas.Place().matrix.IsFlat()) return;
    UpdateLayout(canvas);
    const float size = _layout->size;
    if (!canvas.CanSee(Margins{-size, -size, -size, -size}.Inside(_layout->bounds))) return;

    const Raster raster = ChooseRaster(canvas.Place().matrix);
    if (style.outline > 0) {
        const float thickness = style.outline * static_cast<float>(raster.pixelSize);
        // At least 1, since 0 tells DrawLetters to draw the letters themselves.
        DrawLetters(canvas, raster, std::max(RoundToInt(thickness), 1));
    }
    DrawLetters(canvas, raster, 0);
    if (showsCaret) {
        const Rect caret{Vec2{0.04F, -0.15F} * size, Vec2{0.11F, 0.85F} * size};
        canvas.DrawRect({_layout->end + caret.min, _layout->end + caret.max}, {.color = color});
    }
}

void Label::DrawLetters(Canvas& canvas, Raster raster, int outlinePixels) const {
    const Affine& toScreen = canvas.Place().matrix;
    const float unitsPerPixel = _layout->size / static_cast<float>(raster.pixelSize);
    Affine fromRaster = toScreen * Affine::From({}, 0, {unitsPerPixel, unitsPerPixel});
    // At 20.3 pixels shown the raster has 20. The rows now map one to one, while the x axis keeps
    // its stretch of 1.015 and so the laid out width.
    if (raster.exact) fromRaster.yAxis = {0, 1};

    for (const auto& [letter, pen] : _layout->letters) {
        const Glyph glyph = canvas.GetRenderer().GlyphOf(
            {letter.font, letter.character, raster.pixelSize, outlinePixels});
        if (!glyph.texture) continue;
        fromRaster.origin = toScreen.Point(pen);
        if (raster.exact) fromRaster.origin.y = std::round(fromRaster.origin.y);
        const std::optional<Color> own = outlinePixels > 0 ? style.outlineColor : letter.color;
        // The label's alpha also scales outlines and marked-up colours, so that a fade takes the
        // whole text along.
        const Color ink = own ? own->WithAlpha(own->a * color.a) : color;
        canvas.DrawRect(fromRaster, glyph.rect, {glyph.texture, ink, glyph.part});
    }
}

}  // namespace tarnwick
