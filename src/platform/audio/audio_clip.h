#pragma once

#include <filesystem>
#include <string>

#include "platform/content/built_assets.h"

namespace tarnwick {

/// A built sound or piece of music, known without loading it.
struct AudioClip {
    std::string name;
    /// Empty for a clip that was asked for but does not exist. Such a one plays nothing.
    std::string file;
    float seconds = 0;
};

/// The built clips by name.
class SoundLibrary : public BuiltAssets<AudioClip> {
public:
    /// Reads the list in the folder of built assets. Without one, every clip is missing.
    explicit SoundLibrary(const std::filesystem::path& assetFolder);
};

}  // namespace tarnwick
