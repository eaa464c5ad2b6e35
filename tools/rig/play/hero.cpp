/*
 * Creates a campaign hero and raises a class by working through forms, cut-scenes and card picks.
 * Notices are read before each look for the next scene or pick, which also gives it time to
 * appear.
 */
#include "rig/play/hero.h"

#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/scene/game_object.h"
#include "rig/play/menus.h"

namespace tarnwick {

HeroMenu& HeroOf(Driver& driver) {
    return *Required(driver.Central().ms).heroMenu;
}

void NameHero(Driver& driver, std::string_view name) {
    ReadNotices(driver);
    driver.Tap("Form/Name/Field");
    driver.Type(name);
    driver.Tap("Form/Confirm");
}

void WatchCutScene(Driver& driver) {
    for (ReadNotices(driver); driver.Find("CutSceneControl"); ReadNotices(driver)) {
        driver.Tap("CutSceneControl");
    }
}

void CreateFirstHero(Driver& driver, std::string_view name) {
    OpenMode(driver, "Campaign");
    // With a list of slots showing, a free one has to be chosen before the name form; otherwise
    // the form is expected straight away.
    if (driver.Find("Rows/Slot0")) {
        driver.Tap(*driver.At("Free").Parent());
        driver.Tap("ChoiceDialogueMenu/Panel/Second");
    }
    NameHero(driver, name);
    WatchCutScene(driver);
}

void TakeClassLevel(Driver& driver, HeroClass heroClass, int offer) {
    driver.Tap("Character/Classes/" + NameOf(heroClass));
    driver.Tap("Level/LevelUp");
    if (driver.Find("ConfirmDialogueMenu")) Confirm(driver);
    for (ReadNotices(driver); driver.Find("CardChoice"); ReadNotices(driver)) {
        const std::vector<GameObject*> shown =
            Filtered(driver.At("CardChoice/Cards").Children(), std::mem_fn(&GameObject::IsActive));
        // Inactive cards do not count as places. With two shown, an offer of 2 is brought down to
        // index 1; at least one must be showing.
        driver.Tap(*shown[std::min(offer, Count(shown) - 1)]);
        driver.Tap("CardChoice/Confirm");
    }
}

}  // namespace tarnwick
