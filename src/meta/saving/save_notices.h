#pragma once

#include "engine/core/base_game_system.h"
#include "meta/saving/record_store.h"
#include "platform/scene/scene.h"

namespace tarnwick {

/// Logs a `LoadedRecord::damage`, and tells the player that the record starts afresh.
void ReportDamagedRecord(const BaseGameSystem& reader, const std::string& damage);

/// The record under `key`, or a new one when there is none. A damaged one is kept aside, with a
/// notice to the player.
template <StoredRecord Record>
Record LoadRecordOrNew(const BaseGameSystem& reader, std::string_view key,
                       const std::function<void(const Record&)>& validate = {}) {
    auto loaded = LoadRecord<Record>(reader.GetScene().Service<Preferences>(), key, validate);
    if (loaded.damage) ReportDamagedRecord(reader, *loaded.damage);
    return std::move(loaded.record).value_or(Record{});
}

/// Tells the player when the preferences store could not be read, or cannot be written.
class StorageNotices : public BaseGameSystem {
    void OnUpdate(float seconds) override;
    void ReportSetAside(const SetAsideValues& setAside) const;
};

}  // namespace tarnwick
