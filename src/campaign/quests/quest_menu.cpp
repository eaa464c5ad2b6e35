/*
 * Holds the campaign's QuestProgress, copies it into the save slot and draws it as a list of rows.
 * CompleteBattle and SetCurrentLocation change the progress and go through SaveProgress, which
 * turns it into a record before the game is saved. The rows publish events when tapped; the
 * handlers here update _expandedQuests and rebuild the whole list from it. OnCreate must have run
 * before LoadQuests, because loading looks up the saved IDs in allQuests.
 */
#include "campaign/quests/quest_menu.h"

#include "campaign/encounters/encounter_menu.h"
#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/quests/quest_entries.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/local_map_menu.h"
#include "campaign/world/map_location.h"
#include "campaign/world/world_map_control.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_control.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/layouts.h"
#include "platform/widgets/scroll_view.h"

namespace tarnwick {

void QuestMenu::Describe(Fields& fields) {
    fields.Required("list", _list);
    fields.Required("questSlotsPanel", questSlotsPanel);
    fields.Required("questEntryPrefab", _questEntryPrefab);
    fields.Required("encounterEntryPrefab", _encounterEntryPrefab);
    fields.Required("shopButton", shopButton);
    fields.Required("craftButton", craftButton);
    fields.Required("showCompletedToggleButton", _showCompletedToggleButton);
    fields.Required("titleText", _titleText);
}

void QuestMenu::Offer(Operations& operations) {
    operations("ShowQuestPanel", &QuestMenu::ShowQuestPanel);
    operations("HideQuestPanel", &QuestMenu::HideMenu);
    operations("ToggleCompletedQuests", &QuestMenu::ToggleCompletedQuests);
    operations("GoToShop", &QuestMenu::GoToShop);
    operations("GoToCraftSpot", &QuestMenu::GoToCraftSpot);
}

void QuestMenu::OnCreate() {
    // The list is taken once, so quests must be in the catalog by now to be found later.
    progress.allQuests = GetScene().Service<Catalog>().All<QuestDefinition>();
}

void QuestMenu::OnStart() {
    Listen<&QuestMenu::OnQuestExpanded>();
    Listen<&QuestMenu::OnQuestCollapsed>();
    Listen<&QuestMenu::OnEncounterTapped>();
}

void QuestMenu::LoadQuests() {
    progress.Load(SC().savedProgress);
    // Loading can change the progress: unknown IDs are dropped and further quests may be opened.
    // The slot's record is brought level with it, but SaveGame is not called yet.
    SC().savedProgress = progress.ToRecord();
    _expandedQuests.clear();
    RenderQuests();
}

void QuestMenu::SaveProgress() {
    SC().savedProgress = progress.ToRecord();
    SC().SaveGame();
}

void QuestMenu::CompleteBattle(Encounter& battle) {
    progress.CompleteBattle(battle);
    SaveProgress();
    RenderQuests();
}

void QuestMenu::SetCurrentLocation(const MapLocation& location) {
    progress.currentLocation = location.GetLocationID();
    SaveProgress();
}

MapLocation& QuestMenu::GetCurrentLocation() const {
    return MS().campaignMenu->worldMapControl->GetMapLocationByID(progress.currentLocation);
}

void QuestMenu::ShowQuestPanel() {
    Object().SetActive(true);
    MS().encounterMenu->HideMenu();
    RenderQuests();
    _list->ScrollToStart();
    // Published last, so that a listener such as the tutorial's pointer finds the rows drawn.
    Publish(QuestMenuOpenedEvent{});
}

void QuestMenu::RenderQuests() {
    _showCompletedQuests = false;
    DrawQuests();
}

void QuestMenu::ToggleCompletedQuests() {
    _showCompletedQuests = !_showCompletedQuests;
    DrawQuests();
}

void QuestMenu::DrawQuests() {
    questSlotsPanel->DestroyChildren();
    for (QuestDefinition* quest : progress.QuestsInLog(_showCompletedQuests)) {
        // The rows are new each time, so the open state lives in _expandedQuests, whose pointers
        // stay valid because quests last as long as the scene.
        const bool expanded = Contains(_expandedQuests, quest);
        _questEntryPrefab->Clone<QuestEntry>(*questSlotsPanel).RenderQuest(*quest, expanded);
        if (!expanded) continue;
        for (Encounter* battle : progress.BattlesReached(*quest)) {
            _encounterEntryPrefab->Clone<EncounterEntry>(*questSlotsPanel).Render(*battle);
        }
    }
    questSlotsPanel->Get<Layout>().Arrange();

    _titleText->SetText(_showCompletedQuests ? "All Quests" : "Open Quests");
    _showCompletedToggleButton->Children().at(0)->SetActive(!_showCompletedQuests);
    _showCompletedToggleButton->Children().at(1)->SetActive(_showCompletedQuests);
}

void QuestMenu::OnQuestExpanded(const QuestEntryExpandedEvent& expanded) {
    if (Contains(_expandedQuests, expanded.quest)) return;
    _expandedQuests.push_back(expanded.quest);
    DrawQuests();

    // The battle to fight next is the quest's last row, which may lie below the window.
    const std::vector<Encounter*> battles = progress.BattlesReached(*expanded.quest);
    // The row exists only since DrawQuests above. With the first of three battles won, the rows
    // are battles one and two, and the second is revealed. The list is empty for a quest without
    // battles, where back() must not be called.
    if (!battles.empty()) _list->Reveal(questSlotsPanel->At(battles.back()->battleID));
}

void QuestMenu::OnQuestCollapsed(const QuestEntryCollapsedEvent& collapsed) {
    if (Remove(_expandedQuests, collapsed.quest)) DrawQuests();
}

void QuestMenu::OnEncounterTapped(const EncounterEntryTappedEvent& tapped) {
    // A tap on a battle already won leaves the log open.
    if (progress.IsBattleAvailable(*tapped.battle)) HideMenu();
}

void QuestMenu::GoToShop() {
    MS().campaignMenu->localMapMenu->OpenShop();
}

void QuestMenu::GoToCraftSpot() {
    MS().campaignMenu->localMapMenu->OpenCraft();
}

}  // namespace tarnwick
