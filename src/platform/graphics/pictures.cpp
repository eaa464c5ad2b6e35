/*
 * Reads the picture list, in which every entry needs a size and may have a border.
 */
#include "platform/graphics/pictures.h"

#include "platform/screens/screen_fields.h"

namespace tarnwick {

Pictures::Pictures(const std::filesystem::path& assetFolder) {
    // `Fields` takes a catalog, and an empty one serves for these entries.
    Catalog noTemplates;
    ReadList(assetFolder, "pictures.yaml", [&](const Node& entry, Picture& picture) {
        Fields fields(entry, noTemplates);
        fields.Required("size", picture.size);
        fields("border", picture.border);
    });
}

}  // namespace tarnwick
