/*
 * Builds both paths from the project folder that is compiled in.
 */
#include "app/folders.h"

namespace tarnwick {

std::filesystem::path DefaultContentFolder() {
    return TARNWICK_PROJECT_FOLDER "/content";
}

std::filesystem::path AssetFolder() {
    return TARNWICK_PROJECT_FOLDER "/build/assets";
}

}  // namespace tarnwick
