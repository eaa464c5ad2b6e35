/*
 * Reads a story battle and checks that it fits the world map and the rest of the story. `Describe`
 * demands the needed keys, lets the base class read the shared ones, adds the story's own and then
 * lists the rules that the finished battle must meet.
 */
#include "campaign/quests/encounter.h"

#include "campaign/cutscenes/cut_scene_dialogue.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/world/place.h"
#include "engine/cards/hero.h"
#include "meta/crafting/crafting_recipe.h"
#include "platform/content/fields.h"

namespace tarnwick {
namespace {

bool IsOnItsMap(const Encounter& battle, const Catalog& catalog) {
    // An unknown place gives null and fails the check. Spots count from 1, so a map with three
    // accepts 1 to 3.
    const Place* place = catalog.Find<Place>(NameOf(battle.locationID));
    return place && battle.spot >= 1 && battle.spot <= Count(place->map.encounterSpots);
}

/// The battles of an ordinary quest come one after another, and so may share a spot.
bool HasSpotToItself(const Encounter& battle, const Catalog& catalog) {
    for (const QuestDefinition* quest : catalog.All<QuestDefinition>()) {
        // Skips the battle's own quest, unless that is hidden: the battles of a hidden quest may
        // not share a spot even with each other. Any other quest counts, whether or not it could
        // be open at the same time.
        if (!quest->hidden && Contains(quest->battles, &battle)) continue;
        for (const Encounter* other : quest->battles) {
            const bool sameSpot =
                other->locationID == battle.locationID && other->spot == battle.spot;
            if (sameSpot && other != &battle) return false;
        }
    }
    return true;
}

}  // namespace

void Encounter::Describe(Fields& fields) {
    for (const char* needed :
         {"name", "preMatchSummary", "postMatchSummary", "recommendedHeroLevel", "deck2"}) {
        // Called for the demand alone; the values are read further down.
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

    const Catalog& catalog = fields.GetCatalog();
    fields.Expect(
        "spot", [this, &catalog] { return IsOnItsMap(*this, catalog); }, "is not on the map");
    fields.Expect(
        "spot", [this, &catalog] { return HasSpotToItself(*this, catalog); },
        "is also that of a battle that may be available at the same time");
    // A story battle must leave `deck1` out, so that it stays null here.
    fields.Expect(
        "deck1", [this] { return !deck1; }, "is always the hero's own deck");
    fields.Expect(
        "xpRewarded", [this] { return xpRewarded >= 0; }, "cannot be negative");
    fields.Expect(
        "goldRewarded", [this] { return goldRewarded >= 0; }, "cannot be negative");
    // The closing cut-scene is optional for other battles, but one that ends a chapter must have
    // it.
    fields.Expect(
        "lastBattleOfChapter", [this] { return !lastBattleOfChapter || postMatchCutScenePrefab; },
        "needs a closing cut-scene");
}

std::string Encounter::EnemyPortrait() const {
    return deck2->hero->GetSprite();
}

}  // namespace tarnwick
