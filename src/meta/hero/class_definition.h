#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/forward.h"
#include "platform/scene/entity.h"

namespace tarnwick {

class Catalog;
class ContentFiles;
class Fields;

/// The cards of one class level.
struct LevelRewards {
    /// The most cards that one step of a level-up shows.
    static constexpr int kCardsPerStep = 3;

    /// The player picks one card of each offer.
    std::vector<Card*> choiceOfCards1;
    std::vector<Card*> choiceOfCards2;
    /// Granted without a choice.
    std::vector<Card*> startingCards;

    bool IsEmpty() const;
    void Describe(Fields& fields);
};

/// What the campaign hero gets from a class, and how the class is introduced.
class ClassDefinition : public Entity {
public:
    static constexpr std::string_view kContentKind = "class";

    HeroClass heroClass = HeroClass::Warrior;
    /// Shown when there is no translation.
    std::string description;
    /// Taking its first level asks for confirmation.
    bool advanced = false;
    std::vector<Card*> exampleCards;
    /// Entry k holds the rewards of level k + 1.
    std::vector<LevelRewards> cardChoices;

    /// Throws when the content lacks the class.
    static const ClassDefinition& Of(const Scene& scene, HeroClass heroClass);
    /// Null for a level that the class does not have.
    const LevelRewards* RewardsFor(int level) const;

    void Describe(Fields& fields);
};

/// Enters the classes of the content's folder "classes" in the catalogue.
void AddHeroClasses(Scene& scene, Catalog& catalog, ContentFiles& files);

}  // namespace tarnwick
