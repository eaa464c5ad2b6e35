#include "campaign/quests/encounter.h"

#include "campaign/cutscenes/cut_scene_dialogue.h"
#include "campaign/quests/quest_definition.h"
#include "meta/crafting/crafting_recipe.h"
#include "platform/content/fields.h"

namespace tarnwick {

void Encounter::Describe(Fields& fields) {
    for (const char* needed :
         {"name", "preMatchSummary", "postMatchSummary", "recommendedHeroLevel", "deck2"}) {
        fields.Entry().At(needed);
    }
    BattleDefinition::Describe(fields);
    fields.Required("locationID", locationID);
    fields.Required("spot", spot);
    fields.Required("opening", preMatchCutScenePrefab);
    fields("closing", postMatchCutScenePrefab);
    fields("questsUnlocked", questsUnlocked);
    fields("craftingRecipes", craftingRecipes);
    fields("lastBattleOfChapter", lastBattleOfChapter);

    fields.Expect(
        "deck1", [this] { return !deck1; }, "is always the hero's own deck");
    fields.Expect(
        "xpRewarded", [this] { return xpRewarded >= 0; }, "cannot be negative");
    fields.Expect(
        "goldRewarded", [this] { return goldRewarded >= 0; }, "cannot be negative");
    fields.Expect(
        "lastBattleOfChapter", [this] { return !lastBattleOfChapter || postMatchCutScenePrefab; },
        "needs a closing cut-scene");
}

}  // namespace tarnwick
