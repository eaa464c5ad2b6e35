#pragma once

#include <filesystem>
#include <string_view>

namespace tarnwick {

/// An open file or folder, for what the standard streams cannot do. It is not passed on to other
/// programs. Every failure throws a `std::system_error`.
class OpenFile {
public:
    /// `flags` are those of the system's `open`.
    OpenFile(const std::filesystem::path& path, int flags);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void Write(std::string_view bytes);
    /// Waits until all that was written is on the disk.
    void Sync();
    /// False when somebody else holds the lock. It ends on closing, however the process ends.
    bool TryLock();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path _path;
    int _descriptor;
};

}  // namespace tarnwick
