#include "rig/play/staged_run.h"

#include "gauntlet/events/rogue_like_event.h"
#include "gauntlet/events/rogue_like_event_menu.h"
#include "gauntlet/map/rogue_like_map.h"
#include "gauntlet/map/rogue_like_point_button.h"
#include "meta/hub/menu_system.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"

namespace tarnwick {

RogueLikeMenu& StagedGauntlet(Driver& driver) {
    return *Required(driver.Central().ms).rogueLikeMenu;
}

void StageRun(Driver& driver) {
    OpenMode(driver, "Gauntlet");
    NameHero(driver, "Maren Ashdown");
    driver.Wait(1);
    driver.Tap("ClassChoice/Panel/Confirm");
    ReadNotices(driver);
}

void StagePoint(Driver& driver, RogueLikePointType type) {
    RogueLikeMap& map = *StagedGauntlet(driver).rogueLikeMap;
    map.playerCurrentPoint.reset();
    map.allMapPoints.front().pointType = type;
    StagedGauntlet(driver).HideAll();
    StagedGauntlet(driver).ShowMap();
    driver.Step();
    driver.Tap(map.GetButtonForMapPoint(0).Object().At("Icon"));
    driver.Wait(1);
    // The shop draws its shelf a few frames after it opens.
    for (int frame = 0; frame < 3; ++frame) driver.Step();
}

void StageEvent(Driver& driver, std::string_view uniqueID) {
    StagedGauntlet(driver).rogueLikeEventMenu->lootEvent =
        driver.Service<Catalog>().Find<RogueLikeEvent>(uniqueID);
    StagePoint(driver, RogueLikePointType::Loot);
}

void ChooseStagedOption(Driver& driver, int option) {
    driver.Step();
    driver.Tap(*StagedGauntlet(driver).rogueLikeEventMenu->choicePanel->Children().at(option));
}

}  // namespace tarnwick
