#pragma once

#include <string_view>
#include <vector>

#include "engine/core/forward.h"
#include "platform/scene/entity.h"

namespace tarnwick {

class Catalog;
class ContentFiles;

/// Cards that the crafting bench turns into another. Content names a recipe by the card it makes.
class CraftingRecipe : public Entity {
public:
    static constexpr std::string_view kContentKind = "recipe";
    /// How many different cards the bench holds.
    static constexpr int kMaxDistinctCards = 3;

    /// One entry for each copy, in any order.
    std::vector<Card*> cardsIn;
    Card* cardOut = nullptr;

    void Describe(Fields& fields);

    /// Whether `cards` are exactly the cards that go in, copies counted.
    bool Matches(const std::vector<Card*>& cards) const;
};

/// Adds the entries of the folder "recipes".
void AddRecipes(Scene& scene, Catalog& catalog, ContentFiles& files);

}  // namespace tarnwick
