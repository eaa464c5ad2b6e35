#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/services/preferences_file.h"

namespace tarnwick {

/// The values of a store that could not be read when it was opened, and were kept aside.
struct SetAsideValues {
    /// The keys that they were stored under.
    std::vector<std::string> keys;
    /// A line for the log on where each of them went.
    std::string report;
};

/// The store of settings and saved games: strings and numbers by key. The changes of one frame
/// reach the disk together or not at all.
class Preferences {
public:
    /// How long a failed write waits before it is tried again: five seconds of play.
    static constexpr int kFramesBetweenRetries = 300;

    /// A store that lives in memory only.
    Preferences() = default;
    /// The store of a data folder, which must exist for anything to be written.
    Preferences(const std::filesystem::path& folder, Log& log);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Each gives `fallback` when the key is absent or holds another kind of value.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    /// Throws unless `value` is finite, because the file could not hold it.
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    bool HasNumber(std::string_view key) const;
    /// Moves a value of any kind to the key `to`.
    void RenameKey(std::string_view from, std::string_view to);
    /// Moves the value of `key` to the first free one of "damaged.<key>.1", "damaged.<key>.2" and
    /// so on, where the next save cannot destroy it, and gives that key.
    std::string KeepAside(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Call at the end of every frame: commits, unless a write has only just failed.
    void EndFrame();
    /// Writes the store now if it has changed; call on quitting. False when the write failed.
    bool Commit();
    /// Why writing fails, such as "No space left on device". It is handed out once, and again only
    /// if writing works in between, so that the player gets one notice.
    std::optional<std::string> TakeWriteFailure();
    /// True once, if the store starts empty because its files could not be read.
    bool TakeLoss();
    /// Once, the values that could not be read and were kept aside; none when all could be read.
    SetAsideValues TakeSetAside();

private:
    const Json& ValueOf(std::string_view key) const;
    void Set(std::string_view key, Json value);
    void KeepUnreadableAside();

    Log* _log = nullptr;
    std::optional<PreferencesFile> _file;
    PreferenceValues _values;
    bool _changed = false;
    bool _untoldLoss = false;
    SetAsideValues _untoldSetAside;
    bool _failing = false;
    int _framesUntilRetry = 0;
    std::optional<std::string> _untoldFailure;
};

}  // namespace tarnwick
