#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tarnwick {

/// Opens web addresses outside the game.
class Browser {
public:
    virtual ~Browser() = default;

    /// False when it could not be opened. Only http and https are: an address may come from a
    /// translation, and other kinds open files or start programs.
    bool Open(const std::string& address);

private:
    virtual bool Show(const std::string& address) = 0;
};

/// The player's own browser.
class DesktopBrowser : public Browser {
public:
    /// `opener` is the program that is given the address as its one argument.
    explicit DesktopBrowser(std::string opener = "xdg-open") : _opener(std::move(opener)) {}

private:
    bool Show(const std::string& address) override;

    std::string _opener;
    std::vector<pid_t> _started;
};

/// Opens nothing and notes what it was asked for; for running without a window.
class RecordingBrowser : public Browser {
public:
    std::vector<std::string> opened;

private:
    bool Show(const std::string& address) override;
};

}  // namespace tarnwick
