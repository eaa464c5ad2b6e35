/*
 * Turns a string into letters that each carry a font and perhaps a colour. MarkedUpLetters offers
 * the front of the text to OpenTags at every step: a tag that it understands is removed and
 * changes the state, and otherwise one character is taken and stamped with that state.
 */
#include "platform/text/markup.h"

#include "platform/screens/theme.h"
#include "platform/text/utf8.h"

namespace tarnwick {
namespace {

struct OpenTags {
    /// Takes a tag off the front of `text`, if it starts with one that means something.
    bool Take(std::string_view& text, const Theme& theme) {
        if (!text.starts_with('<')) return false;
        const auto end = text.find('>');
        // A refused tag leaves the text untouched, so its '<' becomes an ordinary letter.
        if (end == text.npos || !Follow(text.substr(1, end - 1), theme)) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Follow(std::string_view tag, const Theme& theme) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b" || tag == "/b") {
            // A flag, not a count: one closing tag ends bold however often it was opened.
            bold = tag == "b";
            return true;
        }
        if (tag == "/color" && Count(colors) > 1) {
            colors.pop_back();
            return true;
        }
        if (!tag.starts_with(kColor)) return false;
        const std::optional<Color> color = theme.FindColor(tag.substr(kColor.size()));
        if (color) colors.push_back(color);
        return color.has_value();
    }

    bool bold = false;
    // The empty entry at the bottom stands for the label's colour. It is never popped, so back()
    // is always valid.
    std::vector<std::optional<Color>> colors{std::optional<Color>{}};
};

}  // namespace

std::vector<Letter> PlainLetters(std::string_view text, Font font) {
    std::vector<Letter> letters;
    while (!text.empty()) letters.push_back({TakeCharacter(text), font});
    return letters;
}

std::vector<Letter> MarkedUpLetters(std::string_view text, Font font, const Theme& theme) {
    const Font boldFont = font == Font::Text ? Font::TextBold : font;
    std::vector<Letter> letters;
    OpenTags tags;
    while (!text.empty()) {
        if (tags.Take(text, theme)) continue;
        letters.push_back({TakeCharacter(text), tags.bold ? boldFont : font, tags.colors.back()});
    }
    return letters;
}

}  // namespace tarnwick
