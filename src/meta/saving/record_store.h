#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "meta/saving/saved_record.h"
#include "platform/services/preferences.h"

namespace tarnwick {

template <class Record>
concept StoredRecord = std::derived_from<Record, EncipheredRecord<Record>>;

/// What was found under a record's key.
template <class Record>
struct LoadedRecord {
    /// Nothing when none was stored, or when it was damaged.
    std::optional<Record> record;
    /// For a damaged record, a line for the log: what is wrong, and where it is now kept. The
    /// player is due a notice.
    std::optional<std::string> damage;
};

/// Keeps what is stored under `key` aside (`Preferences::KeepAside`), and gives a line for the log.
std::string KeepAside(Preferences& preferences, std::string_view key, std::string_view problem);

/// The text under `key`, empty when there is none. A number there throws a `DamagedRecord`.
std::string StoredText(const Preferences& preferences, std::string_view key);

/// Reads the record under `key`. A damaged one is kept aside, so that the next save cannot destroy
/// it. `validate` is for what the record cannot check alone, such as an index into content or the
/// records inside it: it rejects by throwing a `DamagedRecord`.
template <StoredRecord Record>
[[nodiscard]] LoadedRecord<Record> LoadRecord(
    Preferences& preferences, std::string_view key,
    const std::function<void(const Record&)>& validate = {}) {
    try {
        std::optional<Record> record = Record::CreateFromJSONString(StoredText(preferences, key));
        if (record && validate) validate(*record);
        return {.record = std::move(record)};
    } catch (const DamagedRecord& damaged) {
        return {.damage = KeepAside(preferences, key, damaged.what())};
    }
}

template <StoredRecord Record>
void StoreRecord(Preferences& preferences, std::string_view key, const Record& record) {
    preferences.SetString(key, record.SaveToString());
}

}  // namespace tarnwick
