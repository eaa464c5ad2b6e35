#pragma once

#include <vector>

#include "platform/geometry/rect.h"
#include "platform/text/markup.h"
#include "platform/text/text_style.h"

namespace tarnwick {

struct PlacedLetter {
    Letter letter;
    /// The start of the letter on its baseline.
    Vec2 pen;
};

struct TextLayout {
    std::vector<PlacedLetter> letters;
    /// The font size after shrinking.
    float size = 0;
    /// Where a further letter would start.
    Vec2 end;
    Rect bounds;
    /// Even at its smallest the text does not fit, or fits only with a word cut in two.
    bool overflows = false;
};

/// Wraps, shrinks and aligns a text. A `box` without width or height sets no limit in that way.
TextLayout LayOutText(const std::vector<Letter>& letters, const TextStyle& style, const Rect& box,
                      FontMetrics& metrics);

}  // namespace tarnwick
