/*
 * Passes a web address to an opener program, or just records it. `Open` tests the address before
 * it reaches the virtual `Show`, so another kind of browser need only override `Show`.
 */
#include "platform/services/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace tarnwick {
namespace {

bool IsWebAddress(std::string_view address) {
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; };
    if (std::ranges::any_of(address, isBlankOrControl)) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.starts_with(scheme)) return address.size() > scheme.size();
    }
    return false;
}

}  // namespace

bool Browser::Open(const std::string& address) {
    return IsWebAddress(address) && Show(address);
}

bool DesktopBrowser::Show(const std::string& address) {
    // An opener may run for as long as the browser does, so it is collected later, not awaited.
    std::erase_if(_started, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::string argument = address;
    char* const arguments[] = {_opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    // No shell is involved, so characters such as `&` reach the opener unchanged.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0) return false;
    _started.push_back(child);
    return true;
}

bool RecordingBrowser::Show(const std::string& address) {
    opened.push_back(address);
    return true;
}

}  // namespace tarnwick
