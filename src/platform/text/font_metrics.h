#pragma once

#include "platform/base/named_enum.h"

namespace tarnwick {

TARNWICK_ENUM(Font, Text, TextBold, Title, Stats)

/// How far a letter's ink reaches above and below its baseline.
struct InkHeight {
    float above = 0;
    float below = 0;
};

/// All that laying out text needs to know of the fonts, in fractions of the font's size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual float Advance(Font font, char32_t character) = 0;
    /// What is added to the advance of `first` when `second` follows it.
    virtual float Kerning(Font font, char32_t first, char32_t second) = 0;
    /// None for a letter without ink.
    virtual InkHeight Ink(Font font, char32_t character) = 0;
};

}  // namespace tarnwick
