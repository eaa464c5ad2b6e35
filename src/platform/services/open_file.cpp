/*
 * Holds a file descriptor from opening to closing and turns failures to open, write, sync or lock
 * into exceptions that name the path.
 */
#include "platform/services/open_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tarnwick {

OpenFile::OpenFile(const std::filesystem::path& path, int flags)
    : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    if (_descriptor < 0) Fail();
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

void OpenFile::Write(std::string_view bytes) {
    // One call may write only a part, so the loop goes on with the rest. A call that a signal
    // interrupted is repeated with the same bytes.
    while (!bytes.empty()) {
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            Fail();
        }
    }
}

void OpenFile::Sync() {
    // Some file systems have no such thing for folders.
    if (fsync(_descriptor) != 0 && errno != EINVAL) Fail();
}

bool OpenFile::TryLock() {
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail();
    return false;
}

void OpenFile::Fail() const {
    // Read first, since building the exception could change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), _path.string());
}

}  // namespace tarnwick
