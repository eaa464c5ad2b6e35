#pragma once

#include <vector>

#include "campaign/quests/quest_progress.h"
#include "engine/core/menu_events.h"
#include "meta/hub/menu.h"

namespace tarnwick {

class Label;
class ScrollView;
class Template;

/// Keeps the campaign's progress for the loaded slot, and is the quest log that shows it.
class QuestMenu : public Menu {
public:
    /// Empty until a slot is loaded.
    QuestProgress progress;
    Handle<GameObject> questSlotsPanel;
    /// The campaign screen shows each while the local map has such a spot.
    Handle<GameObject> shopButton;
    Handle<GameObject> craftButton;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void LoadQuests();
    /// These three save the slot.
    void SaveProgress();
    void CompleteBattle(Encounter& battle);
    void SetCurrentLocation(const MapLocation& location);
    MapLocation& GetCurrentLocation() const;

    void ShowQuestPanel();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnQuestExpanded(const QuestEntryExpandedEvent& expanded);
    void OnQuestCollapsed(const QuestEntryCollapsedEvent& collapsed);
    void OnEncounterTapped(const EncounterEntryTappedEvent& tapped);

    /// Draws the log without the completed quests.
    void RenderQuests();
    void ToggleCompletedQuests();
    void DrawQuests();
    void GoToShop();
    void GoToCraftSpot();

    const Template* _questEntryPrefab = nullptr;
    const Template* _encounterEntryPrefab = nullptr;
    Handle<ScrollView> _list;
    /// Its first child offers the completed quests, and its second the way back.
    Handle<GameObject> _showCompletedToggleButton;
    Handle<Label> _titleText;

    std::vector<QuestDefinition*> _expandedQuests;
    bool _showCompletedQuests = false;
};

}  // namespace tarnwick
