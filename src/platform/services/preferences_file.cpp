/*
 * Load reads the current file and turns to the previous copy when that gives nothing; files that
 * hold no JSON object are renamed out of the way. Save writes a complete draft, keeps the current
 * file as the previous copy and then renames the draft over it. That rename swaps the contents in
 * one step, so the draft must be whole and on the disk before it.
 */
#include "platform/services/preferences_file.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "platform/services/open_file.h"

namespace tarnwick {

namespace fs = std::filesystem;

namespace {

// A file whose status cannot be read counts as present, as does a link that points nowhere, so
// that it is treated as unreadable and not as missing.
bool IsPresent(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

bool IsPreference(const std::optional<Json>& value) {
    return value && (value->As<std::string>() || value->AsFloat());
}

/// Nothing when the file holds no object. A value that is no text and no number is read as its
/// text, and its key is added to `unreadable`.
std::optional<PreferenceValues> ReadValues(const fs::path& file,
                                           std::vector<std::string>& unreadable) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    std::optional<std::vector<Json::LooseMember>> members = Json::ParseMembers(text.view());
    // A file that cannot be opened gives an empty text, which is no object either.
    if (!members) return std::nullopt;
    PreferenceValues values;
    for (Json::LooseMember& member : *members) {
        // When a key occurs twice, the first value counts.
        if (values.contains(member.name)) continue;
        // For example, `"muted": true` is kept as the text "true", and "muted" is listed as
        // unreadable.
        if (!IsPreference(member.value)) {
            unreadable.push_back(member.name);
            member.value = Json{std::move(member.text)};
        }
        values.emplace(std::move(member.name), std::move(*member.value));
    }
    return values;
}

void WriteValues(const fs::path& path, const PreferenceValues& values) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    Json::Object members;
    for (const auto& [key, value] : values) members.push_back({key, value});
    file.Write(Json{std::move(members)}.ToText(2) + "\n");
    file.Sync();
}

fs::path FreeNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.unreadable-{}", file.string(), number);
        if (!fs::exists(fs::symlink_status(name))) return name;
    }
}

}  // namespace

PreferencesFile::PreferencesFile(const fs::path& folder, Log& log)
    : _log(log),
      _current(folder / "preferences.json"),
      _previous(folder / "preferences.previous.json"),
      _draft(folder / "preferences.json.tmp") {}

PreferenceValues PreferencesFile::Load() {
    std::optional<PreferenceValues> values = LoadFrom(_current);
    if (!values) {
        values = LoadFrom(_previous);
        _recovered = values.has_value();
    }
    // Worked out before the next step empties the list. A new folder, with neither file in it, is
    // no loss.
    _lost = !values && !_unreadable.empty();
    _log.Guard([this] { SetAsideUnreadable(); });
    if (_recovered) _log.Info("Using the previous good copy, " + _previous.string());
    return values.value_or(PreferenceValues{});
}

std::optional<PreferenceValues> PreferencesFile::LoadFrom(const fs::path& file) {
    if (!IsPresent(file)) return std::nullopt;
    std::optional<PreferenceValues> values = ReadValues(file, _unreadableValues);
    if (!values) {
        _log.Error(file.string() + " cannot be read");
        _unreadable.push_back(file);
    }
    return values;
}

void PreferencesFile::SetAsideUnreadable() {
    // A file leaves the list only once it is dealt with, so if the rename throws, the next save
    // tries it again.
    for (; !_unreadable.empty(); _unreadable.pop_back()) {
        const fs::path& file = _unreadable.back();
        if (!IsPresent(file)) continue;
        const fs::path keptAs = FreeNameBeside(file);
        fs::rename(file, keptAs);
        _log.Info(fmt::format("{} is kept as {}", file.string(), keptAs.filename().string()));
    }
}

void PreferencesFile::Save(const PreferenceValues& values) {
    // An unreadable current file must be out of the way before KeepAsPrevious, which would
    // otherwise put it in place of the good copy.
    SetAsideUnreadable();
    WriteValues(_draft, values);
    KeepAsPrevious();
    fs::rename(_draft, _current);
    // The draft's own sync covered its contents; this one puts the renaming on the disk too.
    OpenFile(_current.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void PreferencesFile::KeepAsPrevious() const {
    if (!IsPresent(_current)) return;
    fs::remove(_previous);
    // A second name for the file, not a move, so that there is no moment without a current one.
    std::error_code noLinksHere;
    fs::create_hard_link(_current, _previous, noLinksHere);
    if (noLinksHere) fs::copy_file(_current, _previous);
}

}  // namespace tarnwick
