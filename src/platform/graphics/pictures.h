#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/built_assets.h"
#include "platform/geometry/rect.h"

namespace tarnwick {

/// What is known of a picture without loading it.
struct Picture {
    std::string name;
    /// Empty for a picture that was asked for but does not exist. Such a one draws nothing.
    std::string file;
    /// The natural size, in interface units.
    Vec2 size;
    /// The rim of a nine-slice picture, which keeps its thickness when the picture stretches.
    Margins border;
};

/// The built pictures by name.
class Pictures : public BuiltAssets<Picture> {
public:
    /// Reads the list in the folder of built assets. Without one, every picture is missing.
    explicit Pictures(const std::filesystem::path& assetFolder);
};

}  // namespace tarnwick
