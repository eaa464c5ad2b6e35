#pragma once

#include <map>
#include <string>

#include "platform/text/text_style.h"

namespace tarnwick {

class Catalog;
class Node;

/// The game's named colours and text styles.
class Theme {
public:
    /// The catalog's origin must lie in a scene that has this theme as its service.
    void Load(const Node& file, Catalog& catalog);

    /// A named colour, or one written as "#rrggbb" or "#rrggbbaa".
    std::optional<Color> FindColor(std::string_view name) const;
    /// The same, but an unknown name throws.
    Color ColorOf(std::string_view name) const;
    const TextStyle* FindStyle(std::string_view name) const;

private:
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, TextStyle, std::less<>> _styles;
};

}  // namespace tarnwick
