#include "meta/saving/save_notices.h"

#include "engine/battle/game_control.h"
#include "engine/core/menu_events.h"
#include "meta/hub/menu_system.h"

namespace tarnwick {

void ReportDamagedRecord(const BaseGameSystem& reader, const std::string& damage) {
    reader.GetScene().log.Info(damage);
    reader.GC().Bus.Publish(NotificationShownEvent{
        .notificationText = reader.MS().GetLocalizedString(
            "This saved game could not be read. It has been kept aside, and you start afresh.")});
}

void StorageNotices::OnUpdate(float /*seconds*/) {
    auto& preferences = GetScene().Service<Preferences>();
    if (preferences.TakeLoss()) ReportDamagedRecord(*this, "Starting with an empty store");
    if (const std::string setAside = preferences.TakeSetAside(); !setAside.empty()) {
        ReportDamagedRecord(*this, setAside);
    }

    const auto reason = preferences.TakeWriteFailure();
    if (!reason) return;
    const std::string notice =
        MS().GetLocalizedString("Your progress could not be saved. The game will keep trying.");
    Publish(NotificationShownEvent{.notificationText = notice + "\n(" + *reason + ")"});
}

}  // namespace tarnwick
