/*
 * Skips ahead in a quest by winning its earlier battles through QuestMenu, which saves after each.
 */
#include "campaign/quests/testing_control.h"

#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_control.h"
#include "platform/content/fields.h"

namespace tarnwick {
namespace {

constexpr float kPause = 0.5F;

}  // namespace

void TestingControl::Describe(Fields& fields) {
    fields("battleToSetup", _battleToSetup);
}

void TestingControl::OnStart() {
    if (_battleToSetup) UnlockOnceLoaded();
}

void TestingControl::UnlockOnceLoaded() {
    After(kPause, [this] {
        // Asks again after each pause until saveProgress is set: if that happens at 1.2, the third
        // check notices it at 1.5.
        if (!SC().saveProgress) return UnlockOnceLoaded();
        UnlockQuestForBattle(*_battleToSetup);
    });
}

void TestingControl::UnlockQuestForBattle(const Encounter& battle) {
    QuestMenu& quests = *MS().campaignMenu->questMenu;
    QuestDefinition* quest = quests.progress.QuestOf(battle);
    if (!quest) return;
    for (Encounter* earlier : quest->battles) {
        // Stops before the wanted battle: of A, B and C with C wanted, A and B are won and C is
        // next.
        if (earlier == &battle) break;
        quests.CompleteBattle(*earlier);
    }
    quests.progress.availableQuests.push_back(quest);
}

}  // namespace tarnwick
