/*
 * Loads the quests together with their battles, and checks that the player can get to each quest.
 * `AddQuests` puts a quest into the catalogue and `ReadQuest` then fills it, adding its encounters
 * in the order in which they are written.
 */
#include "campaign/quests/quest_definition.h"

#include "campaign/quests/encounter.h"
#include "engine/content/rules_loader.h"

namespace tarnwick {
namespace {

bool CanBeOpened(const QuestDefinition& quest, const Catalog& catalog) {
    if (quest.hidden || quest.questID == QuestDefinition::kFirstQuestID) return true;
    // A quest's own battles do not count: they cannot be won before the quest is open, so a quest
    // that only unlocks itself is refused.
    return std::ranges::any_of(catalog.All<Encounter>(), [&](const Encounter* battle) {
        return Contains(battle->questsUnlocked, &quest) && !Contains(quest.battles, battle);
    });
}

bool IsSecondHiddenQuest(const QuestDefinition& quest, const Catalog& catalog) {
    // The first hidden quest of the catalogue is the one allowed, and any later one is refused.
    return quest.hidden && &quest != FirstWhere(catalog.All<QuestDefinition>(),
                                                [](const auto* other) { return other->hidden; });
}

void ReadQuest(QuestDefinition& quest, Fields& fields, RulesLoader& rules) {
    fields.Required("questID", quest.questID);
    fields.Required("name", quest.questName);
    fields("mainQuestLine", quest.mainQuestLine);
    fields("hidden", quest.hidden);
    // The battles are read by hand below, so the key is named here before `RejectUnknown` runs.
    fields.Raw("battles");
    fields.RejectUnknown();

    const Node& battles = fields.Entry().At("battles");
    if (battles.Items().empty()) battles.Fail("needs at least one battle");
    for (const Node& battle : battles.Items()) {
        quest.battles.push_back(&rules.AddBattle<Encounter>(battle));
    }

    const Catalog& catalog = fields.GetCatalog();
    fields.Expect(
        "questID", [&] { return CanBeOpened(quest, catalog); },
        "stands in no other quest's questsUnlocked");
    fields.Expect(
        "hidden", [&] { return !IsSecondHiddenQuest(quest, catalog); },
        "only one quest can be hidden");
}

}  // namespace

void AddQuests(Scene& scene, Catalog& catalog, RulesLoader& rules, ContentFiles& files) {
    for (const Node* entry : files.EntriesIn("campaign/quests")) {
        auto& quest = scene.Create<QuestDefinition>();
        // Must come before the checks: a lone hidden quest that was not in the catalogue would not
        // be found as the first, and so would be refused.
        catalog.Add(entry->At("questID"), quest);
        Fields fields(*entry, catalog);
        ReadQuest(quest, fields, rules);
    }
}

}  // namespace tarnwick
