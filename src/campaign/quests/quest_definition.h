#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/entity.h"

namespace tarnwick {

class Catalog;
class ContentFiles;
class Encounter;
class RulesLoader;

/// An authored quest.
class QuestDefinition : public Entity {
public:
    static constexpr std::string_view kContentKind = "quest";
    /// The quest that is open when a campaign begins.
    static constexpr std::string_view kFirstQuestID = "journeytotheinn";

    std::string questID;
    /// Shown as it stands.
    std::string questName;
    /// In the order in which they must be won.
    std::vector<Encounter*> battles;
    bool mainQuestLine = false;
    /// The hidden quest is never in the log, and its battles can be won in any order.
    bool hidden = false;
};

/// Adds the quests of the folder "campaign/quests", and their encounters.
void AddQuests(Scene& scene, Catalog& catalog, RulesLoader& rules, ContentFiles& files);

}  // namespace tarnwick
