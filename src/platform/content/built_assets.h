#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/node.h"

namespace tarnwick {

/// What the asset builder made of one kind, by name, from its list in the folder of built assets.
/// An `Asset` has a `name` and a `file`; one whose file is empty was asked for but does not exist.
template <class Asset>
class BuiltAssets {
public:
    bool Has(std::string_view name) const {
        const auto found = _assets.find(name);
        return found != _assets.end() && !found->second.file.empty();
    }

    /// An unknown name is noted as missing. The result lives as long as this list.
    const Asset& Get(std::string_view name) {
        const auto found = _assets.find(name);
        if (found != _assets.end()) return found->second;
        return _assets.emplace(name, Asset{.name = std::string(name)}).first->second;
    }

    std::vector<std::string> Missing() const {
        std::vector<std::string> names;
        for (const auto& [name, asset] : _assets) {
            if (asset.file.empty()) names.push_back(name);
        }
        return names;
    }

protected:
    /// Calls `read` with each entry of the list and the asset that it names. Without the list
    /// there is nothing to read.
    template <class Read>
    void ReadList(const std::filesystem::path& assetFolder, std::string_view listName, Read read) {
        const std::filesystem::path listFile = assetFolder / listName;
        if (!std::filesystem::exists(listFile)) return;
        const Node list = Node::ReadFile(listFile);
        for (const Node& entry : list.Members()) {
            Asset& asset = _assets[entry.Key()];
            asset.name = entry.Key();
            asset.file = assetFolder / entry.At("file").Text();
            read(entry, asset);
        }
    }

private:
    std::map<std::string, Asset, std::less<>> _assets;
};

}  // namespace tarnwick
