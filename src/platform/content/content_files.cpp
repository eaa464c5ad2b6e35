/*
 * Finds the YAML files below the content folder and parses a file when it is first asked for,
 * keeping its tree in a map by path. FilesIn and EntriesIn hand out pointers into that map, which
 * stay valid as more files are added because a std::map does not move its elements.
 */
#include "platform/content/content_files.h"

#include <algorithm>

namespace tarnwick {

namespace fs = std::filesystem;

std::vector<fs::path> YamlFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // Directory iteration promises no order, and the order of the entries follows from this one.
    std::ranges::sort(files);
    return files;
}

const Node& ContentFiles::Parsed(const fs::path& file) {
    auto found = _parsed.find(file);
    // A file that fails to parse throws before it is stored, so the next request reads it again.
    if (found == _parsed.end()) found = _parsed.emplace(file, Node::ReadFile(file)).first;
    return found->second;
}

const Node& ContentFiles::File(const std::string& path) {
    return Parsed(_folder / path);
}

std::vector<const Node*> ContentFiles::FilesIn(const std::string& subfolder) {
    std::vector<const Node*> files;
    for (const fs::path& file : YamlFilesIn(_folder / subfolder)) files.push_back(&Parsed(file));
    return files;
}

std::vector<const Node*> ContentFiles::EntriesIn(const std::string& subfolder) {
    std::vector<const Node*> entries;
    for (const Node* file : FilesIn(subfolder)) {
        // An emptied file would otherwise be found only by what refers to its entries.
        if (file->Items().empty()) throw ContentError(file->Place() + ": holds no entries");
        for (const Node& entry : file->Items()) entries.push_back(&entry);
    }
    return entries;
}

}  // namespace tarnwick
