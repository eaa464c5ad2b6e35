#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/text/font_metrics.h"

namespace tarnwick {

class Theme;

struct Letter {
    char32_t character;
    Font font;
    /// Nothing for the colour of the label.
    std::optional<Color> color;
};

std::vector<Letter> PlainLetters(std::string_view text, Font font);
/// Follows `<b>` and `<color=...>` with a theme colour or "#rrggbb". Other tags stay as written.
std::vector<Letter> MarkedUpLetters(std::string_view text, Font font, const Theme& theme);

}  // namespace tarnwick
