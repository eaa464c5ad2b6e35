/*
 * Values live in a map in memory; the setters change it and mark it as changed, and Commit hands
 * the whole map to the file. EndFrame leads to Commit each frame, but holds back for a while after
 * a failure. News of a loss, of values set aside or of a failed write waits in fields that the
 * Take methods empty.
 */
#include "platform/services/preferences.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace tarnwick {

// Members are initialised in the order of their declaration, which must keep Load ahead of
// WasRecovered and WasLost, as it sets what they report. A recovered store counts as changed, so
// that the next commit writes the main file anew.
Preferences::Preferences(const std::filesystem::path& folder, Log& log)
    : _log(&log),
      _file(std::in_place, folder, log),
      _values(_file->Load()),
      _changed(_file->WasRecovered()),
      _untoldLoss(_file->WasLost()) {
    KeepUnreadableAside();
}

void Preferences::KeepUnreadableAside() {
    std::vector<std::string> moves;
    for (const std::string& key : _file->UnreadableValues()) {
        moves.push_back(fmt::format("\"{}\" to \"{}\"", key, KeepAside(key)));
        _untoldSetAside.keys.push_back(key);
    }
    if (moves.empty()) return;
    _untoldSetAside.report =
        fmt::format("Values of preferences.json that cannot be read are kept aside: {}",
                    fmt::join(moves, ", "));
}

const Json& Preferences::ValueOf(std::string_view key) const {
    static const Json absent;
    const auto found = _values.find(key);
    return found == _values.end() ? absent : found->second;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* text = ValueOf(key).As<std::string>();
    return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // A number stored as a float gives the fallback even if it is whole, while GetFloat takes both
    // kinds.
    const int* number = ValueOf(key).As<int>();
    return number ? *number : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ValueOf(key).AsFloat().value_or(fallback);
}

void Preferences::Set(std::string_view key, Json value) {
    // An equal value causes no write, but the int 1 and the float 1 differ in kind, so one
    // replaces the other.
    if (ValueOf(key) == value) return;
    _values[std::string(key)] = std::move(value);
    _changed = true;
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, {std::move(value)});
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, {value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument(fmt::format("the preference \"{}\" cannot be {}", key, value));
    }
    Set(key, {value});
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

bool Preferences::HasNumber(std::string_view key) const {
    return ValueOf(key).AsFloat().has_value();
}

void Preferences::RenameKey(std::string_view from, std::string_view to) {
    auto entry = _values.extract(std::string(from));
    if (entry.empty()) return;
    // A value already stored under `to` is replaced.
    _values[std::string(to)] = std::move(entry.mapped());
    _changed = true;
}

std::string Preferences::KeepAside(std::string_view key) {
    for (int number = 1;; ++number) {
        std::string keptAs = fmt::format("damaged.{}.{}", key, number);
        if (HasKey(keptAs)) continue;
        RenameKey(key, keptAs);
        return keptAs;
    }
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _changed = true;
}

void Preferences::DeleteAll() {
    if (!_values.empty()) _changed = true;
    _values.clear();
}

void Preferences::EndFrame() {
    // After a failure the counter starts at 300: the next 299 calls return here, and the 300th
    // tries again.
    if (_failing && --_framesUntilRetry > 0) return;
    Commit();
}

bool Preferences::Commit() {
    if (!_changed || !_file) return true;
    try {
        _file->Save(_values);
    } catch (const std::system_error& failure) {
        // Each failure restarts the wait, but only the first of a run is logged and kept for
        // TakeWriteFailure.
        _framesUntilRetry = kFramesBetweenRetries;
        if (!std::exchange(_failing, true)) {
            _log->Error(fmt::format("The game could not be saved: {}", failure.what()));
            _untoldFailure = failure.code().message();
        }
        return false;
    }
    // Reached only once Save has returned, so the changes of a failed write stay marked for the
    // next try.
    _changed = false;
    _failing = false;
    _untoldFailure.reset();
    return true;
}

std::optional<std::string> Preferences::TakeWriteFailure() {
    return std::exchange(_untoldFailure, std::nullopt);
}

bool Preferences::TakeLoss() {
    return std::exchange(_untoldLoss, false);
}

SetAsideValues Preferences::TakeSetAside() {
    return std::exchange(_untoldSetAside, {});
}

}  // namespace tarnwick
