#pragma once

#include <string_view>
#include <vector>

#include "campaign/quests/location_id.h"

namespace tarnwick {

class Encounter;
class QuestDefinition;
struct SavedProgress;

/// How far the story has come, and so what may be fought and entered next. Quests and encounters
/// are templates, which live as long as the scene.
class QuestProgress {
public:
    std::vector<QuestDefinition*> allQuests;
    /// In the order in which they were opened.
    std::vector<QuestDefinition*> availableQuests;
    /// In the order in which they were won.
    std::vector<Encounter*> completedBattles;
    LocationID currentLocation = LocationID::PortHaven;

    /// Passes over what the game does not know. A record without open quests is a new campaign.
    void Load(const SavedProgress& record);
    SavedProgress ToRecord() const;

    /// Null when there is none.
    QuestDefinition* GetQuestByString(std::string_view questID) const;
    Encounter* GetBattleByString(std::string_view battleID) const;
    QuestDefinition* QuestOf(const Encounter& battle) const;

    bool HasCompletedBattle(const Encounter& battle) const;
    /// An open quest offers its first battle that is not yet won; the hidden quest offers them all.
    bool IsBattleAvailable(const Encounter& battle) const;
    bool IsQuestAvailable(const QuestDefinition& quest) const;
    bool IsQuestComplete(const QuestDefinition& quest) const;
    bool CanEnterLocation(LocationID place) const;

    void CompleteBattle(Encounter& battle);
    /// Opens those that are not open yet.
    void OpenQuests(const std::vector<QuestDefinition*>& quests);

    /// What the log lists: the main story first, and then by name.
    std::vector<QuestDefinition*> QuestsInLog(bool withCompleted) const;
    /// The quest's battles that are won or available.
    std::vector<Encounter*> BattlesReached(const QuestDefinition& quest) const;

private:
    /// Finds the quests that were added to the game after the battle that opens them was won.
    void CheckIfAnyQuestsShouldBeOpened();
    Encounter* NextBattleOf(const QuestDefinition& quest) const;
};

}  // namespace tarnwick
