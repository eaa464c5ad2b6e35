#pragma once

#include <string>
#include <vector>

#include "campaign/quests/location_id.h"
#include "engine/battle/battle_definition.h"

namespace tarnwick {

class CraftingRecipe;
class CutSceneDialogue;
class QuestDefinition;

/// A battle of the story: it belongs to a quest, and waits on a spot of a local map.
class Encounter : public BattleDefinition {
public:
    LocationID locationID = LocationID::PortHaven;
    /// Which of the local map's encounter spots, counted from 1.
    int spot = 1;
    CutSceneDialogue* preMatchCutScenePrefab = nullptr;
    /// May be null.
    CutSceneDialogue* postMatchCutScenePrefab = nullptr;
    std::vector<QuestDefinition*> questsUnlocked;
    /// What winning it writes into the recipe book.
    std::vector<CraftingRecipe*> craftingRecipes;
    bool lastBattleOfChapter = false;

    void Describe(Fields& fields) override;

    /// What the cut-scenes' texts are translated under.
    std::string OpeningCutSceneID() const { return battleID + "BattleInCut"; }
    std::string ClosingCutSceneID() const { return battleID + "BattleOutCut"; }

    std::string EnemyPortrait() const;
};

}  // namespace tarnwick
