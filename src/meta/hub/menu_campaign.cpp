// The hub's ways between the campaign's screens.

#include "campaign/cutscenes/cut_scene_control.h"
#include "campaign/encounters/encounter_menu.h"
#include "campaign/encounters/post_match_summary_menu.h"
#include "campaign/jobs/job_board_menu.h"
#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/local_map_menu.h"
#include "engine/core/menu_events.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/start/main_menu.h"
#include "platform/scene/game_object.h"

namespace tarnwick {

// A hero without a class level has no life, and so cannot set out.
void MenuSystem::ShowCampaignMenu() {
    // The check runs on each call, so the other ways here, such as a lost encounter or the end of
    // a summary, are held to it too.
    if (heroMenu->GetRecordedHeroTotalLevel() == 0) {
        Publish(NotificationShownEvent{.notificationText =
                                           "Please choose a class to level up before continuing."});
        // With the hero menu already open the notice is enough; from any other screen the player
        // is also taken to where a class can be chosen.
        if (!heroMenu->Object().IsActive()) ShowHeroMenu();
        return;
    }
    heroMenu->HideMenu();
    campaignMenu->ShowMenu();
}

void MenuSystem::ShowHeroMenu() {
    campaignMenu->HideMenu();
    heroMenu->ShowHeroMenu();
}

void MenuSystem::ShowDeckBuilder() {
    campaignMenu->HideMenu();
    heroMenu->ShowDeckBuilder();
}

void MenuSystem::ShowIntroCutScene() {
    csc->ShowCutScene(*introCutScenePrefab, "intro");
}

void MenuSystem::OnCutSceneEnded(const CutSceneEndedEvent& ended) {
    // The event's object is compared with the very pointer that ShowIntroCutScene handed over, so
    // the end of any other cut-scene changes nothing here.
    if (ended.cutsceneObj == introCutScenePrefab) ShowHeroMenu();
}

void MenuSystem::FinishEncounter(bool won) {
    // Without an encounter it was a developer's staged battle.
    if (!encounterMenu->battle) return mainMenu->ShowMenu();
    Encounter& battle = *encounterMenu->battle;
    // Read before CompleteEncounter below, which may change the answer. An encounter that is no
    // longer available counts as a replay: it leaves the balancing alone, completes nothing, saves
    // nothing here and returns to its own panel.
    const bool wasReplay = !battle.IsBattleAvailable();
    if (wasReplay) {
        ShowCampaignMenu();
        return encounterMenu->ShowEncounter(battle);
    }

    // Done before either branch, so that on a loss SaveHeroProgress runs with the balancing
    // already adjusted.
    heroMenu->AdjustBalancing(won);
    if (won) {
        encounterMenu->CompleteEncounter();
        postMatchSummaryMenu->ShowMenu(battle);
        // The local map is optional, hence the test; its points are drawn again only after
        // CompleteEncounter, so that they can show the new progress.
        if (campaignMenu->localMapMenu) campaignMenu->localMapMenu->RenderEncounterPoints();
    } else {
        heroMenu->SaveHeroProgress();
        ShowCampaignMenu();
        campaignMenu->questMenu->ShowQuestPanel();
    }
}

void MenuSystem::FinishJob(bool won) {
    JobBoardMenu& jobs = *campaignMenu->jobBoardMenu;
    heroMenu->AdjustBalancing(won);
    if (won) {
        // CompleteJob must leave currentJob set, because the summary on the next line still
        // dereferences it.
        jobs.CompleteJob();
        postMatchSummaryMenu->ShowMenu(*jobs.currentJob);
    } else {
        heroMenu->SaveHeroProgress();
        ShowCampaignMenu();
        // Only a lost job draws new jobs at this point; after a win the summary still needs the
        // current one.
        jobs.GenerateNewJobs();
    }
}

void MenuSystem::ShowPostMatchCutscene() {
    postMatchSummaryMenu->HideMenu();
    ShowCampaignMenu();
    encounterMenu->ShowPostMatchCutScene();
}

// Both change the campaign of the loaded hero; before one is loaded there is none to change.
void MenuSystem::OpenAllQuests() {
    if (!heroMenu->heroSavedProgress) return;
    QuestProgress& progress = campaignMenu->questMenu->progress;
    progress.OpenQuests(progress.allQuests);
}

void MenuSystem::GetAllRewards() {
    if (!heroMenu->heroSavedProgress) return;
    for (const QuestDefinition* quest : campaignMenu->questMenu->progress.allQuests) {
        for (const Encounter* battle : quest->battles) {
            // The cards go to the collection and not into the deck. Nothing is filtered: a card
            // that two encounters reward is passed to AddCards twice.
            heroMenu->AddCards(battle->cardsRewarded, /*addToDeck=*/false);
        }
    }
}

}  // namespace tarnwick
