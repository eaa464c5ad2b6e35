/*
 * Gives a test a folder of its own on disk: the constructor makes it, Write and Read work on names
 * below it, and the destructor removes the whole tree. It cannot be copied, since two owners of
 * one path would both remove it.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace tarnwick {

/// An empty folder that is removed again when the test is over.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
        // mkdtemp replaces the six X's in place, so name holds the real path only after this call.
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        _path = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name, std::ios::binary) << text;
    }

    /// Empty when there is no such file.
    std::string Read(const std::string& name) const {
        std::ostringstream text;
        text << std::ifstream(_path / name, std::ios::binary).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path _path;
};

}  // namespace tarnwick
