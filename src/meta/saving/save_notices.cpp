/*
 * Polls the preferences store on each update for trouble, and turns it into log lines and notices
 * for the player. It asks in turn for a lost store, for values set aside and for a failed write.
 * Damage that a loader finds in a record takes the same way out, through `ReportDamagedRecord`.
 */
#include "meta/saving/save_notices.h"

#include "engine/battle/game_control.h"
#include "engine/core/menu_events.h"
#include "meta/hub/menu_system.h"
#include "meta/options/options_menu.h"

namespace tarnwick {

// `damage` goes to the log only; the player sees a fixed text.
void ReportDamagedRecord(const BaseGameSystem& reader, const std::string& damage) {
    reader.GetScene().log.Info(damage);
    reader.GC().Bus.Publish(NotificationShownEvent{
        .notificationText = reader.MS().GetLocalizedString(
            "This saved game could not be read. It has been kept aside, and you start afresh.")});
}

void StorageNotices::OnUpdate(float /*seconds*/) {
    auto& preferences = GetScene().Service<Preferences>();
    if (preferences.TakeLoss()) ReportDamagedRecord(*this, "Starting with an empty store");
    ReportSetAside(preferences.TakeSetAside());

    const auto reason = preferences.TakeWriteFailure();
    if (!reason) return;
    const std::string notice =
        MS().GetLocalizedString("Your progress could not be saved. The game will keep trying.");
    // The reason is added untranslated, on a line of its own.
    Publish(NotificationShownEvent{.notificationText = notice + "\n(" + *reason + ")"});
}

// A lost setting is no lost game, and the player should not be told that it is.
void StorageNotices::ReportSetAside(const SetAsideValues& setAside) const {
    if (setAside.keys.empty()) return;
    // One key that is no setting is enough for the saved-game notice, which then covers the
    // settings set aside with it too.
    if (!std::ranges::all_of(setAside.keys, &OptionsMenu::IsSettingKey)) {
        return ReportDamagedRecord(*this, setAside.report);
    }
    GetScene().log.Info(setAside.report);
    Publish(NotificationShownEvent{
        .notificationText = MS().GetLocalizedString(
            setAside.keys.size() == 1
                ? "A setting could not be read and is back to its default. Your saved games are "
                  "as they were."
                : "Some settings could not be read and are back to their defaults. Your saved "
                  "games are as they were.")});
}

}  // namespace tarnwick
