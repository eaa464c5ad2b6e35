/*
 * Starts a Gauntlet run and bends its map and event menu, so that a chosen kind of place or event
 * comes up at the first point.
 */
#include "rig/play/staged_run.h"

#include "gauntlet/events/rogue_like_event.h"
#include "gauntlet/events/rogue_like_event_menu.h"
#include "rig/play/menus.h"

namespace tarnwick {

void StageRun(Driver& driver) {
    OpenMode(driver, "Gauntlet");
    StartRun(driver);
}

void StagePoint(Driver& driver, RogueLikePointType type) {
    RogueLikeMap& map = MapOf(driver);
    // With no current point the hero stands before the first one. The map is shown again only
    // after both changes.
    map.playerCurrentPoint.reset();
    map.allMapPoints.front().pointType = type;
    GauntletOf(driver).HideAll();
    GauntletOf(driver).ShowMap();
    driver.Step();
    EnterPoint(driver, 0);
}

void StageEvent(Driver& driver, std::string_view uniqueID) {
    // The event must be set before the loot point is entered.
    GauntletOf(driver).rogueLikeEventMenu->lootEvent =
        driver.Service<Catalog>().Find<RogueLikeEvent>(uniqueID);
    StagePoint(driver, RogueLikePointType::Loot);
}

void ChooseStagedOption(Driver& driver, int option) {
    driver.Step();
    driver.Tap(*GauntletOf(driver).rogueLikeEventMenu->choicePanel->Children().at(option));
}

}  // namespace tarnwick
