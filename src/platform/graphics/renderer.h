#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/pictures.h"
#include "platform/text/font_metrics.h"

namespace tarnwick {

/// Pixels that a renderer holds. It is good until the frame in which it was asked for is shown.
struct Texture {
    /// Opaque pictures are drawn without blending, which is much faster without a graphics card.
    bool opaque = false;
};

struct Vertex {
    /// In pixels from the upper left corner, as graphics libraries count.
    Vec2 position;
    /// Premultiplied, so that light which is only added is a colour without opacity.
    std::array<std::uint8_t, 4> color;
    Vec2 texturePoint;
};

/// One frame as quads of four vertices each, in runs that are drawn alike.
struct DrawList {
    struct Run {
        /// Null for plain colour.
        const Texture* texture;
        bool blended;
        Rect clip;
        int quads = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<Run> runs;
};

/// One character at one size, or the outline around it.
struct GlyphKey {
    Font font;
    char32_t character;
    int pixelSize;
    int outlinePixels;

    auto operator<=>(const GlyphKey&) const = default;
};

struct Glyph {
    /// Null for a character without ink.
    const Texture* texture = nullptr;
    /// In pixels from the pen on the baseline.
    Rect rect;
    /// In fractions of the texture, y up.
    Rect part;
};

/// All that drawing needs from a graphics library.
class Renderer : public FontMetrics {
public:
    /// With a mask, the picture covers the mask's shape and is cut to it. Null until it is loaded.
    virtual const Texture* TextureOf(const Picture& picture, const Picture* mask) = 0;
    virtual Glyph GlyphOf(const GlyphKey& key) = 0;
};

}  // namespace tarnwick
