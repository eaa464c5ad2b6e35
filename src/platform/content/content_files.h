#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/content/node.h"

namespace tarnwick {

/// The content folder, parsed. It outlives scene reloads, so each file is read only once.
class ContentFiles {
public:
    explicit ContentFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// One file, by its path inside the content folder.
    const Node& File(const std::string& path);
    /// Every YAML file in and below a sub-folder, in the order of their paths.
    std::vector<const Node*> FilesIn(const std::string& subfolder);
    /// The entries of all those files, each of which is a list that holds at least one.
    std::vector<const Node*> EntriesIn(const std::string& subfolder);

private:
    const Node& Parsed(const std::filesystem::path& file);

    std::filesystem::path _folder;
    std::map<std::filesystem::path, Node> _parsed;
};

/// The YAML files in and below `folder`, sorted; none when there is no such folder.
std::vector<std::filesystem::path> YamlFilesIn(const std::filesystem::path& folder);

}  // namespace tarnwick
