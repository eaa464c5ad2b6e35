/*
 * Takes a campaign hero from creation through the maps, the quest log and encounters by tapping
 * named objects. Notices that could cover a target are closed first, and journeys and opening
 * panels are polled for, with an exception once patience runs out. The game's quest progress tells
 * where the hero is and which quest a battle belongs to.
 */
#include "rig/play/campaign.h"

#include <stdexcept>

#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/paths/path_agent.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"

namespace tarnwick {
namespace {

/// Longer than the longest journey.
constexpr float kPatienceSeconds = 30;

void Await(Driver& driver, const std::function<bool()>& done, const std::string& what) {
    if (!driver.WaitUntil(done, kPatienceSeconds)) {
        throw std::runtime_error("Waited in vain for " + what);
    }
}

void TapPastNotices(Driver& driver, std::string_view path) {
    ReadNotices(driver);
    driver.Tap(path);
}

/// Drags the world map until the pin is within reach.
void PanTo(Driver& driver, const GameObject& pin) {
    constexpr int kMostDrags = 10;
    const Vec2 middle = driver.GetScene().ScreenSize() / 2;
    // Each drag covers a third of the pin's distance from the middle, in the opposite direction: a
    // pin 300 units to the right gives a drag of 100 to the left. The loop stops early once the
    // pointer can reach the pin.
    for (int drags = 0; drags < kMostDrags && !driver.PointOn(pin); ++drags) {
        driver.Drag(middle, middle + (middle - pin.ScreenPosition()) / 3);
        driver.Wait(1);
    }
}

}  // namespace

CampaignMenu& CampaignOf(Driver& driver) {
    return *Required(driver.Central().ms).campaignMenu;
}

QuestProgress& QuestsOf(Driver& driver) {
    return CampaignOf(driver).questMenu->progress;
}

void BeginCampaign(Driver& driver, HeroClass heroClass) {
    CreateFirstHero(driver, "Maren Ashdown");
    TakeClassLevel(driver, heroClass);
    TapPastNotices(driver, "HeroMenu/Close");
    ReadNotices(driver);
}

void TravelTo(Driver& driver, const Encounter& battle) {
    if (!driver.Find("QuestMenu")) TapPastNotices(driver, "NavPanel/Quests");
    const std::string rows = "QuestMenu/Panel/List/Viewport/Content/";
    // The battle's row may not be in the list yet; its quest's row is then tapped first to bring
    // it up.
    if (!driver.Find(rows + battle.battleID)) {
        TapPastNotices(driver, rows + Required(QuestsOf(driver).QuestOf(battle)).questID);
    }
    TapPastNotices(driver, rows + battle.battleID);
    Await(
        driver, [&] { return driver.Find("EncounterMenu"); }, battle.battleID);
}

void EnterPlace(Driver& driver, LocationID place) {
    // From another place's local map, the way leads through its exit to the world map, where the
    // pins are.
    if (driver.Find("LocalMap")) {
        if (QuestsOf(driver).currentLocation == place) return;
        WalkTo(driver, "Exit");
    }
    ReadNotices(driver);
    const GameObject& pin = driver.At("Locations/" + NameOf(place));
    PanTo(driver, pin);
    driver.Tap(pin);
    driver.Tap("LocationMenu/Panel/Enter");
    Await(
        driver, [&] { return driver.Find("LocalMap"); }, NameOf(place));
}

void WalkTo(Driver& driver, std::string_view point) {
    TapPastNotices(driver, "LocalMap/" + std::string(point));
    // Held by handle because the figure can vanish with its map, as on the way to the exit; a lost
    // figure counts as arrived.
    const Handle<PathAgent> figure = &driver.At("LocalMap/Figure").Get<PathAgent>();
    Await(
        driver, [&] { return !figure || !figure->IsWalking(); }, std::string(point));
}

void BeginEncounter(Driver& driver) {
    TapPastNotices(driver, "PreMatch/Battle");
    if (driver.Find("ConfirmDialogueMenu")) Confirm(driver);
    WatchCutScene(driver);
}

void CollectRewards(Driver& driver, bool addToDeck) {
    const auto isOver = [&] { return !driver.Find("PostMatchSummaryMenu"); };
    Await(
        driver, [&] { return isOver() || driver.Find("PostMatchSummaryMenu/Reward"); },
        "the rewards");
    while (!isOver()) {
        // Without a button for the deck, the card goes to the inventory even when `addToDeck` is
        // set.
        const bool takeIt = addToDeck && driver.Find("Buttons/AddToDeck");
        TapPastNotices(driver, takeIt ? "Buttons/AddToDeck" : "Buttons/PutInInventory");
    }
    WatchCutScene(driver);
}

}  // namespace tarnwick
