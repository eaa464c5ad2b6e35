/*
 * Walks through the campaign by its own menus and photographs the map, places, encounters, battle
 * summary and quest log. VisitCampaign plays a battle for real, while the other two stops complete
 * battles through the quest menu to reach late states quickly. Each stop begins with StartUp and
 * BeginCampaign, on which the quest and menu lookups after them rely.
 */
#include "rig/play/campaign.h"

#include "campaign/encounters/encounter_menu.h"
#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/world_map_control.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "rig/play/battle.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"
#include "rig/tour/tour.h"

namespace tarnwick {
namespace {

void Show(Tour& tour, const std::string& picture, float afterSeconds = 1) {
    // Notices would cover the picture, so they are dismissed one by one, with a second after each
    // for another to turn up.
    tour.Wait(afterSeconds);
    while (DismissNotice(tour)) tour.Wait(1);
    tour.Step();
    tour.TakePicture(picture);
}

void VisitSummary(Tour& tour) {
    HeroOf(tour).AddXP(250);
    // Expects a battle to have begun already. While PlayBattle returns false, the hero travels
    // back to the first battle of the first available quest and tries again, with no limit on the
    // attempts.
    while (!PlayBattle(tour)) {
        TravelTo(tour, *QuestsOf(tour).availableQuests.front()->battles.front());
        BeginEncounter(tour);
    }
    // The waits add up: the pictures come at least 3.5, 5 and 7.6 seconds after the battle.
    Show(tour, "summary-experience", 3.5F);
    Show(tour, "summary-gold", 1.5F);
    Show(tour, "summary-card", 2.6F);
    CollectRewards(tour, /*addToDeck=*/true);
}

/// So that the log and the maps have something to show.
void WinHalfOfEachQuest(Tour& tour) {
    Required(tour.Central().ms).OpenAllQuests();
    for (const QuestDefinition* quest : QuestsOf(tour).allQuests) {
        // Whole-number division rounds down: of five battles the first two are completed, and a
        // quest with a single battle stays untouched.
        for (int i = 0; i < Count(quest->battles) / 2; ++i) {
            CampaignOf(tour).questMenu->CompleteBattle(*quest->battles[i]);
        }
    }
}

}  // namespace

void VisitCampaign(Tour& tour) {
    tour.StartUp();
    BeginCampaign(tour);
    const QuestDefinition& quest = *QuestsOf(tour).availableQuests.front();
    Show(tour, "world-map");
    tour.Tap("Locations/ForestCrossRoad");
    Show(tour, "location-closed");
    tour.Tap("LocationMenu/Panel/Close");
    tour.Tap("Locations/PortHaven");
    Show(tour, "location");
    tour.Tap("LocationMenu/Panel/Close");

    TravelTo(tour, *quest.battles.front());
    Show(tour, "encounter");
    tour.Tap("Panel/Scout");
    Show(tour, "enemy-info");
    tour.Tap("EnemyInfo/Panel/Close");
    BeginEncounter(tour);
    VisitSummary(tour);
    Show(tour, "aftermath");

    tour.Tap("NavPanel/Quests");
    Show(tour, "quest-log");
    tour.Tap("QuestMenu/Panel/Close");
    WalkTo(tour, "JobBoard");
    Show(tour, "job-board");
}

void VisitMaps(Tour& tour) {
    tour.StartUp();
    BeginCampaign(tour);
    WinHalfOfEachQuest(tour);
    CampaignMenu& campaign = CampaignOf(tour);
    for (const LocationID place : EnumValues<LocationID>()) {
        campaign.WalkAcrossWorldMapToLoc(campaign.worldMapControl->GetMapLocationByID(place));
        // The file is named after the enum value, and two seconds are left for the walk.
        Show(tour, "map-" + NameOf(place), 2);
    }
    campaign.ShowWorldMap();
    Show(tour, "world-map-open");
    tour.Tap("NavPanel/Quests");
    Show(tour, "quest-log-full");
}

void VisitEncounters(Tour& tour) {
    tour.StartUp();
    BeginCampaign(tour);
    EncounterMenu& panel = *Required(tour.Central().ms).encounterMenu;
    const std::vector<Encounter*> battles = tour.Service<Catalog>().All<Encounter>();
    const auto longest = [&](std::string Encounter::*text) -> Encounter& {
        // Compares lengths in bytes and keeps the first of equals. The catalogue must hold at
        // least one encounter, since the maximum of an empty range is undefined.
        return *std::ranges::max(battles, {}, [&](const auto* one) { return (one->*text).size(); });
    };
    panel.ShowEncounter(longest(&Encounter::preMatchSummary));
    Show(tour, "encounter-longest");

    // Pairs compare their first parts first: a battle with a recipe and one skill beats a battle
    // with four skills and no recipe. The number of skills only decides between battles that are
    // alike in having recipes.
    Encounter& skilled = *std::ranges::max(battles, {}, [](const Encounter* battle) {
        return std::pair(!battle->craftingRecipes.empty(), battle->skillsInPlay2.size());
    });
    // Completed before it is shown, because the picture is of the aftermath and not of the
    // challenge.
    CampaignOf(tour).questMenu->CompleteBattle(skilled);
    panel.ShowEncounter(skilled);
    Show(tour, "aftermath-recipe");
    tour.Tap("Panel/Scout");
    Show(tour, "enemy-info-skills");
}

}  // namespace tarnwick
