/*
 * Draws the two kinds of row in the quest log and reports taps on them. A row is filled after it
 * is cloned, keeps a pointer to its quest or battle, and hands that pointer back in the event it
 * publishes. Neither kind changes the log itself: QuestMenu listens and decides what happens.
 */
#include "campaign/quests/quest_entries.h"

#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/map_location.h"
#include "campaign/world/world_map_control.h"
#include "engine/core/menu_events.h"
#include "meta/hub/menu_system.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"

namespace tarnwick {

void QuestEntry::Describe(Fields& fields) {
    fields.Required("label", _label);
    fields.Required("openIndicator", _openIndicator);
    fields.Required("sideQuestImage", _sideQuestImage);
}

void QuestEntry::Offer(Operations& operations) {
    operations("OnTap", &QuestEntry::OnTap);
}

void QuestEntry::RenderQuest(QuestDefinition& quest, bool expanded) {
    _quest = &quest;
    _expanded = expanded;
    Object().name = quest.questID;
    _label->SetText(quest.questName);
    _openIndicator->rotation = expanded ? -90 : 0;
    _sideQuestImage->SetActive(!quest.mainQuestLine);
}

void QuestEntry::OnTap() {
    // Only the flag and the event change here; the indicator keeps its angle until QuestMenu
    // redraws the log with fresh rows.
    _expanded = !_expanded;
    if (_expanded) {
        Publish(QuestEntryExpandedEvent{.quest = _quest});
    } else {
        Publish(QuestEntryCollapsedEvent{.quest = _quest});
    }
}

void EncounterEntry::Describe(Fields& fields) {
    fields.Required("label", _label);
    fields.Required("placeText", _placeText);
    fields.Required("portrait", _portrait);
    fields.Required("bgImage", _bgImage);
    fields.Required("wonColor", _wonColor);
    fields.Required("wonMark", _wonMark);
}

void EncounterEntry::Offer(Operations& operations) {
    operations("OnTap", &EncounterEntry::OnTap);
}

void EncounterEntry::Render(Encounter& battle) {
    _battle = &battle;
    // QuestMenu finds the row by this name when it scrolls to a battle.
    Object().name = battle.battleID;
    _label->SetText(battle.GetBattleName());
    _placeText->SetText(
        MS().campaignMenu->worldMapControl->GetMapLocationByID(battle.locationID).GetName());
    _portrait->SetPicture(battle.EnemyPortrait());

    // Rows are made from BattlesReached, which returns battles that are won or available, so one
    // that is no longer available must be won.
    const bool won = !battle.IsBattleAvailable();
    if (won) _bgImage->color = _wonColor;
    _wonMark->SetActive(won);
}

void EncounterEntry::OnTap() {
    Publish(EncounterEntryTappedEvent{.battle = _battle});
}

}  // namespace tarnwick
