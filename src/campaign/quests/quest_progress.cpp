/*
 * Works out which quests are open and which battles may be fought from two lists, availableQuests
 * and completedBattles. A quest's next battle and its completion are derived from them on demand,
 * so there is no second state to keep in step. Load turns saved IDs into pointers through
 * allQuests, which must be filled first, and ToRecord turns them back. Winning a battle opens the
 * quests it unlocks, but saving is left to the caller.
 */
#include "campaign/quests/quest_progress.h"

#include <cctype>

#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "meta/saving/slot_records.h"

namespace tarnwick {
namespace {

std::string InLowerCase(std::string text) {
    for (char& letter : text) {
        // std::tolower is undefined for negative values, which a plain char may hold for bytes
        // outside ASCII.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return text;
}

}  // namespace

void QuestProgress::Load(const SavedProgress& record) {
    availableQuests.clear();
    completedBattles.clear();
    std::vector<std::string> questIDs = record.questStringsAvailable;
    if (questIDs.empty()) questIDs.emplace_back(QuestDefinition::kFirstQuestID);
    for (const std::string& questID : questIDs) {
        if (QuestDefinition* quest = GetQuestByString(questID)) availableQuests.push_back(quest);
    }
    for (const std::string& battleID : record.battleStringsCompleted) {
        if (Encounter* battle = GetBattleByString(battleID)) completedBattles.push_back(battle);
    }
    currentLocation =
        ParseEnum<LocationID>(record.currentLocationString).value_or(LocationID::PortHaven);
    // Both lists must be filled by now, since this reads the won battles and skips quests already
    // open.
    CheckIfAnyQuestsShouldBeOpened();
}

SavedProgress QuestProgress::ToRecord() const {
    SavedProgress record;
    for (const QuestDefinition* quest : availableQuests) {
        record.questStringsAvailable.push_back(quest->questID);
    }
    for (const Encounter* battle : completedBattles) {
        record.battleStringsCompleted.push_back(battle->battleID);
    }
    record.currentLocationString = NameOf(currentLocation);
    return record;
}

void QuestProgress::CheckIfAnyQuestsShouldBeOpened() {
    for (const QuestDefinition* quest : allQuests) {
        for (const Encounter* battle : quest->battles) {
            // One pass is enough, because opening a quest wins no battle.
            if (HasCompletedBattle(*battle)) OpenQuests(battle->questsUnlocked);
        }
    }
}

QuestDefinition* QuestProgress::GetQuestByString(std::string_view questID) const {
    return FirstWhere(allQuests, [&](const auto* quest) { return quest->questID == questID; });
}

Encounter* QuestProgress::GetBattleByString(std::string_view battleID) const {
    for (const QuestDefinition* quest : allQuests) {
        for (Encounter* battle : quest->battles) {
            if (battle->battleID == battleID) return battle;
        }
    }
    return nullptr;
}

QuestDefinition* QuestProgress::QuestOf(const Encounter& battle) const {
    return FirstWhere(allQuests,
                      [&](const auto* quest) { return Contains(quest->battles, &battle); });
}

bool QuestProgress::HasCompletedBattle(const Encounter& battle) const {
    return Contains(completedBattles, &battle);
}

Encounter* QuestProgress::NextBattleOf(const QuestDefinition& quest) const {
    return FirstWhere(quest.battles,
                      [this](const Encounter* battle) { return !HasCompletedBattle(*battle); });
}

bool QuestProgress::IsBattleAvailable(const Encounter& battle) const {
    const QuestDefinition* quest = QuestOf(battle);
    if (!quest) return false;
    // The hidden quest need not be open itself; one open quest of any kind will do.
    if (quest->hidden) return !availableQuests.empty() && !HasCompletedBattle(battle);
    // With battles A, B and C and only A won, B alone passes.
    return IsQuestAvailable(*quest) && NextBattleOf(*quest) == &battle;
}

bool QuestProgress::IsQuestAvailable(const QuestDefinition& quest) const {
    return Contains(availableQuests, &quest);
}

bool QuestProgress::IsQuestComplete(const QuestDefinition& quest) const {
    // A quest without battles counts as complete as soon as it is open.
    return IsQuestAvailable(quest) && !NextBattleOf(quest);
}

bool QuestProgress::CanEnterLocation(LocationID place) const {
    const auto isThere = [place](const Encounter* battle) {
        // NextBattleOf gives null for a finished quest, hence the test.
        return battle && battle->locationID == place;
    };
    // A won battle keeps its place open, even one of the hidden quest; an unwon hidden battle
    // opens none.
    return std::ranges::any_of(completedBattles, isThere) ||
           std::ranges::any_of(availableQuests, [&](const QuestDefinition* quest) {
               return !quest->hidden && isThere(NextBattleOf(*quest));
           });
}

void QuestProgress::CompleteBattle(Encounter& battle) {
    completedBattles.push_back(&battle);
    OpenQuests(battle.questsUnlocked);
}

void QuestProgress::OpenQuests(const std::vector<QuestDefinition*>& quests) {
    for (QuestDefinition* quest : quests) {
        if (!IsQuestAvailable(*quest)) availableQuests.push_back(quest);
    }
}

std::vector<QuestDefinition*> QuestProgress::QuestsInLog(bool withCompleted) const {
    const auto listed = Filtered(availableQuests, [&](const QuestDefinition* quest) {
        return !quest->hidden && (withCompleted || !IsQuestComplete(*quest));
    });
    return SortedBy(listed, [](const QuestDefinition* quest) {
        // False sorts before true, so the main line leads. Names compare in lower case, or "Zeal"
        // would come before "apple".
        return std::pair(!quest->mainQuestLine, InLowerCase(quest->questName));
    });
}

std::vector<Encounter*> QuestProgress::BattlesReached(const QuestDefinition& quest) const {
    // The authored order is kept. With battles won in that order, the available one comes last,
    // which QuestMenu relies on when it scrolls.
    return Filtered(quest.battles, [this](const Encounter* battle) {
        return HasCompletedBattle(*battle) || IsBattleAvailable(*battle);
    });
}

}  // namespace tarnwick
