/*
 * Loads the hero classes from the content and looks up what each of their levels grants.
 * AddHeroClasses creates and registers an entity per file, and its fields are read later through
 * Describe, which rejects lists that a level-up could not use. After that, Of finds a class by
 * name and RewardsFor picks the entry for a level.
 */
#include "meta/hero/class_definition.h"

#include <stdexcept>

#include "engine/cards/hero.h"
#include "engine/content/card_fields.h"
#include "meta/saving/slot_records.h"
#include "platform/content/content_files.h"
#include "platform/scene/scene.h"

namespace tarnwick {
namespace {

void ReadRewardCards(Fields& fields, std::string_view name, std::vector<Card*>& cards) {
    ReadCardList(fields, name, cards);
    if (std::ranges::any_of(cards, Is<Hero, Card>)) fields.Raw(name)->Fail("a hero is no reward");
}

void ReadShownCards(Fields& fields, std::string_view name, std::vector<Card*>& cards) {
    ReadRewardCards(fields, name, cards);
    // Applies to the offers and the example cards. Starting cards are read without this limit.
    if (Count(cards) > LevelRewards::kCardsPerStep) {
        fields.Raw(name)->Fail("only three cards can be shown");
    }
}

}  // namespace

bool LevelRewards::IsEmpty() const {
    return choiceOfCards1.empty() && choiceOfCards2.empty() && startingCards.empty();
}

void LevelRewards::Describe(Fields& fields) {
    ReadShownCards(fields, "choiceOfCards1", choiceOfCards1);
    ReadShownCards(fields, "choiceOfCards2", choiceOfCards2);
    ReadRewardCards(fields, "startingCards", startingCards);
}

const ClassDefinition& ClassDefinition::Of(const Scene& scene, HeroClass heroClass) {
    const auto* found = scene.Service<Catalog>().Find<ClassDefinition>(NameOf(heroClass));
    if (!found) throw std::runtime_error("The content lacks the class " + NameOf(heroClass));
    return *found;
}

const LevelRewards* ClassDefinition::RewardsFor(int level) const {
    // Level 1 is entry 0. Level 0 and levels past the last entry give null, which callers must
    // check.
    return level >= 1 && level <= Count(cardChoices) ? &cardChoices[level - 1] : nullptr;
}

void ClassDefinition::Describe(Fields& fields) {
    fields.Required("heroClass", heroClass);
    fields.Required("text", description);
    fields("advanced", advanced);
    ReadShownCards(fields, "exampleCards", exampleCards);
    fields.Required("cardChoices", cardChoices);
    // The list must have exactly one entry per level, and each entry at least one card in any of
    // its three lists.
    if (Count(cardChoices) != HeroSavedProgress::kMaxLevel ||
        std::ranges::any_of(cardChoices, &LevelRewards::IsEmpty)) {
        fields.Raw("cardChoices")->Fail("needs cards for each of the eight levels");
    }
}

void AddHeroClasses(Scene& scene, Catalog& catalog, ContentFiles& files) {
    for (const Node* file : files.FilesIn("classes")) {
        auto& definition = scene.Create<ClassDefinition>();
        catalog.Add(file->At("heroClass"), definition);
        // Reading is put off until after the class is in the catalogue. The call keeps a pointer
        // to the file and references to the catalogue and the definition, so all three must live
        // until it has run.
        catalog.ReadLater([file, &catalog, &definition] { ReadValue(*file, catalog, definition); });
    }
}

}  // namespace tarnwick
