/*
 * Steers a Gauntlet run from hero creation to the run screen and on to the points of its map. The
 * accessors lead from the menu system to the Gauntlet's menu and from there to its deck and map,
 * while the other functions tap and then wait for the screen to follow.
 */
#include "rig/play/gauntlet.h"

#include "gauntlet/map/rogue_like_point_button.h"
#include "meta/hub/menu_system.h"
#include "platform/widgets/button.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"

namespace tarnwick {

RogueLikeMenu& GauntletOf(Driver& driver) {
    return *Required(driver.Central().ms).rogueLikeMenu;
}

RogueLikeDeckMenu& RunOf(Driver& driver) {
    return *GauntletOf(driver).rogueLikeDeckMenu;
}

RogueLikeMap& MapOf(Driver& driver) {
    return *GauntletOf(driver).rogueLikeMap;
}

void StartRun(Driver& driver, HeroClass heroClass) {
    NameHero(driver, "Maren Ashdown");
    // Naming the hero ends with a tap and no wait, so the class choice is given a second to come
    // up.
    driver.Wait(1);
    driver.Tap("ClassChoice/Classes/" + NameOf(heroClass));
    driver.Tap("ClassChoice/Panel/Confirm");
    ReadNotices(driver);
}

void GoToMap(Driver& driver) {
    driver.Tap("Run/Forward");
    if (driver.Find("ConfirmDialogueMenu")) Confirm(driver);
    driver.Wait(1);
}

void TapPoint(Driver& driver, PointIndex point) {
    driver.Tap(MapOf(driver).GetButtonForMapPoint(point).pointButton->Object());
}

void EnterPoint(Driver& driver, PointIndex point) {
    TapPoint(driver, point);
    driver.Wait(1);
    // The shop fills its shelf a few frames after it opens.
    for (int frame = 0; frame < 3; ++frame) driver.Step();
}

}  // namespace tarnwick
