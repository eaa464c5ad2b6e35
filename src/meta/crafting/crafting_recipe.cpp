/*
 * Loads crafting recipes from content, reports those that the bench could not serve, and compares
 * a recipe's ingredients with the cards on the bench.
 */
#include "meta/crafting/crafting_recipe.h"

#include "engine/cards/hero.h"
#include "engine/content/card_fields.h"
#include "meta/shared/authored_entries.h"
#include "meta/shared/card_lists.h"

namespace tarnwick {

void CraftingRecipe::Describe(Fields& fields) {
    fields.Required("cardOut", cardOut);
    ReadCardList(fields, "cardsIn", cardsIn);
    if (Is<Hero>(cardOut)) fields.Entry().At("cardOut").Fail("a hero cannot be crafted");
    // Copies do not count towards the limit: A, A, A, B is two different cards. The bench refuses
    // a fourth different card, so a recipe with four could never match.
    if (cardsIn.empty() || Count(DistinctCards(cardsIn)) > kMaxDistinctCards) {
        fields.Entry().At("cardsIn").Fail("needs one to three different cards");
    }
}

bool CraftingRecipe::Matches(const std::vector<Card*>& cards) const {
    // Order is ignored but copies count: A, A, B matches B, A, A, but neither A, B nor A, B, B.
    return std::ranges::is_permutation(cardsIn, cards);
}

void AddRecipes(Scene& scene, Catalog& catalog, ContentFiles& files) {
    AddAuthoredEntries<CraftingRecipe>(scene, catalog, files.EntriesIn("recipes"), "cardOut");
}

}  // namespace tarnwick
