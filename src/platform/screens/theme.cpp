/*
 * Fills two tables, one of colours and one of text styles, and looks names up in them. Colours are
 * stored before any style is read, so they can already be found at that point.
 */
#include "platform/screens/theme.h"

#include "platform/screens/screen_fields.h"

namespace tarnwick {

void Theme::Load(const Node& file, Catalog& catalog) {
    Fields sections(file, catalog);
    sections.Raw("colors");
    sections.Raw("styles");
    sections.RejectUnknown();
    for (const Node& entry : file.At("colors").Members()) {
        Color color;
        ReadValue(entry, catalog, color);
        // Loading again replaces entries of the same name and keeps the others.
        _colors[entry.Key()] = color;
    }
    for (const Node& entry : file.At("styles").Members()) {
        TextStyle style;
        ReadValue(entry, catalog, style);
        _styles[entry.Key()] = style;
    }
}

std::optional<Color> Theme::FindColor(std::string_view name) const {
    const auto found = _colors.find(name);
    // The table is asked first, so an entry named like a hex code wins over the code.
    return found == _colors.end() ? Color::FromHex(name) : found->second;
}

Color Theme::ColorOf(std::string_view name) const {
    if (const std::optional<Color> color = FindColor(name)) return *color;
    throw std::logic_error("The theme has no colour \"" + std::string(name) + "\"");
}

const TextStyle* Theme::FindStyle(std::string_view name) const {
    const auto found = _styles.find(name);
    // Map entries do not move, so the pointer outlasts later additions.
    return found == _styles.end() ? nullptr : &found->second;
}

}  // namespace tarnwick
