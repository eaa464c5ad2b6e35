#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/services/json.h"

namespace tarnwick {

/// Each value is a string or a number.
using PreferenceValues = std::map<std::string, Json, std::less<>>;

/// `preferences.json` and its previous good copy. Whenever the game or the machine stops, the
/// folder holds the old contents or the new.
class PreferencesFile {
public:
    PreferencesFile(const std::filesystem::path& folder, Log& log);

    /// What the file holds, or failing that the previous copy, or nothing. A file that cannot be
    /// read is set aside under a name of its own.
    PreferenceValues Load();
    /// Whether `Load` had to fall back on the previous copy.
    bool WasRecovered() const { return _recovered; }
    /// Whether `Load` found something, and could read none of it.
    bool WasLost() const { return _lost; }
    /// The keys whose values `Load` could not read. Each holds the value as it was written, as a
    /// text.
    const std::vector<std::string>& UnreadableValues() const { return _unreadableValues; }

    /// Throws a `std::system_error` on a failure, which leaves the old contents in place.
    void Save(const PreferenceValues& values);

private:
    std::optional<PreferenceValues> LoadFrom(const std::filesystem::path& file);
    void SetAsideUnreadable();
    void KeepAsPrevious() const;

    Log& _log;
    std::filesystem::path _current;
    std::filesystem::path _previous;
    std::filesystem::path _draft;
    /// Found unreadable and not yet set aside. Nothing is written while there is one.
    std::vector<std::filesystem::path> _unreadable;
    std::vector<std::string> _unreadableValues;
    bool _recovered = false;
    bool _lost = false;
};

}  // namespace tarnwick
