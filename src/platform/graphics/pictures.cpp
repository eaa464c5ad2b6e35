#include "platform/graphics/pictures.h"

#include "platform/screens/screen_fields.h"

namespace tarnwick {

Pictures::Pictures(const std::filesystem::path& assetFolder) {
    const std::filesystem::path listFile = assetFolder / "pictures.yaml";
    if (!std::filesystem::exists(listFile)) return;
    const Node list = Node::ReadFile(listFile);
    Catalog noTemplates;
    for (const Node& entry : list.Members()) {
        Picture& picture = _pictures[entry.Key()];
        picture.name = entry.Key();
        picture.file = assetFolder / entry.At("file").Text();
        Fields fields(entry, noTemplates);
        fields.Required("size", picture.size);
        fields("border", picture.border);
    }
}

bool Pictures::Has(std::string_view name) const {
    const auto found = _pictures.find(name);
    return found != _pictures.end() && !found->second.file.empty();
}

const Picture& Pictures::Get(std::string_view name) {
    const auto found = _pictures.find(name);
    if (found != _pictures.end()) return found->second;
    return _pictures.emplace(name, Picture{.name = std::string(name)}).first->second;
}

std::vector<std::string> Pictures::Missing() const {
    std::vector<std::string> names;
    for (const auto& [name, picture] : _pictures) {
        if (picture.file.empty()) names.push_back(name);
    }
    return names;
}

}  // namespace tarnwick
