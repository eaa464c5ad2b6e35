/*
 * Photographs the hero screens and the save slots, from a new hero to one at the last level.
 * VisitHero goes through the first level and each class, while VisitSaveSlots seeds slot names,
 * creates a hero with a very long name and levels that hero up. Both skip ahead by adding
 * experience directly, but take each level through the menus.
 */
#include "rig/play/hero.h"

#include "meta/hero/hero_menu.h"
#include "rig/play/menus.h"
#include "rig/tour/tour.h"

namespace tarnwick {
namespace {

/// As long and as wide as a name can be.
constexpr std::string_view kWidestName = "旅人的名字可以很长很长很长很长很长很长很长很长啊";

void Show(Tour& tour, const std::string& picture) {
    tour.Wait(1);
    while (DismissNotice(tour)) tour.Wait(1);
    tour.TakePicture(picture);
}

void VisitFirstLevel(Tour& tour) {
    Show(tour, "hero-new");
    tour.Tap("Class/Info");
    Show(tour, "class-example");
    tour.Tap("ClassPopup/Panel/Close");
    tour.Tap("Level/LevelUp");
    Show(tour, "level-up");
    tour.Tap("CardChoice/Cards/Second");
    Show(tour, "level-up-picked");
    // Cancelled, so that TakeClassLevel can go through the whole choice from the start.
    tour.Tap("CardChoice/Cancel");
    TakeClassLevel(tour, HeroClass::Warrior);
}

}  // namespace

void VisitHero(Tour& tour) {
    tour.StartUp();
    tour.Wait(2);
    CreateFirstHero(tour, "Maren Ashdown");
    VisitFirstLevel(tour);

    HeroOf(tour).AddXP(1450);
    HeroOf(tour).AddGold(240);
    tour.Tap("Tabs/Hero");
    Show(tour, "hero");
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        tour.Tap("Character/Classes/" + NameOf(heroClass));
        tour.Tap("Class/Info");
        Show(tour, "class-" + NameOf(heroClass));
        tour.Tap("ClassPopup/Panel/Close");
    }
    tour.Tap("Hero/Portrait");
    Show(tour, "hero-zoomed");
}

void VisitSaveSlots(Tour& tour) {
    auto& preferences = tour.Service<Preferences>();
    // Written before StartUp, so that the names are there when the game first looks for them.
    // Slots 0, 1 and 4 get one, and slot 2 stays free for the hero created below. The second name
    // holds markup and quotes, to show how the slot displays them.
    preferences.SetString("name0", "Maren Ashdown");
    preferences.SetString("name1", "<b>Osk</b> \"the Lucky\"");
    preferences.SetString("name4", std::string(kWidestName));
    tour.StartUp();
    tour.Wait(2);
    OpenMode(tour, "Campaign");
    Show(tour, "save-slots");

    tour.Tap("Rows/Slot2");
    Show(tour, "tutorial-question");
    tour.Tap("ChoiceDialogueMenu/Panel/First");
    Show(tour, "hero-creation");
    tour.Tap("CharacterCreationMenu/Panel/Previous");
    tour.Tap("Form/Difficulty");
    // The field has to be tapped before typing, so that it receives the text.
    tour.Tap("Form/Name/Field");
    tour.Type(kWidestName);
    Show(tour, "hero-creation-long-name");
    tour.Tap("Form/Confirm");
    WatchCutScene(tour);

    HeroOf(tour).AddXP(40000);
    // The experience for all levels was added at once above. Each round takes one level and
    // returns to the hero tab, where the next one starts.
    for (int level = 0; level < HeroSavedProgress::kMaxLevel; ++level) {
        TakeClassLevel(tour, HeroClass::Warrior);
        tour.Tap("Tabs/Hero");
    }
    Show(tour, "hero-last-level");
    tour.Tap("Hero/Portrait");
    Show(tour, "hero-long-name");
    OpenOptions(tour);
    Show(tour, "options-campaign");
}

}  // namespace tarnwick
