/*
 * Gives the Gauntlet's panels their way to one another: the root panel is looked up through the
 * menu system at each call and nothing is kept here, so the root and its links must be set first.
 */
#include "gauntlet/gauntlet_panel.h"

#include "engine/core/menu_events.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/hub/menu_system.h"

namespace tarnwick {

RogueLikeMenu& GauntletPanel::Gauntlet() const {
    return *MS().rogueLikeMenu;
}

RogueLikeDeckMenu& GauntletPanel::Run() const {
    return *Gauntlet().rogueLikeDeckMenu;
}

RogueLikeMap& GauntletPanel::Map() const {
    return *Gauntlet().rogueLikeMap;
}

std::string GauntletPanel::Translated(const std::string& english) const {
    return MS().GetLocalizedString(english);
}

void GauntletPanel::Notify(std::string text) const {
    Publish(NotificationShownEvent{.notificationText = std::move(text)});
}

}  // namespace tarnwick
