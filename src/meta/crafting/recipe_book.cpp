/*
 * Shows the recipes that the player's completed battles have revealed. It walks the battle IDs in
 * the saved progress, looks each up in the catalog and gathers the recipes of the encounters it
 * finds. Each recipe then becomes a cloned row with its text and a picture of the card it makes.
 * The rows are rebuilt on each `ShowMenu`, so battles won since the last visit are taken into
 * account then.
 */
#include "meta/crafting/recipe_book.h"

#include "campaign/quests/encounter.h"
#include "engine/cards/card.h"
#include "meta/crafting/crafting_recipe.h"
#include "meta/saving/save_control.h"
#include "platform/base/text.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {
namespace {

constexpr float kHeightPerRecipe = 140;

std::string TextOf(const CraftingRecipe& recipe) {
    std::vector<std::string> names;
    for (const Card* card : recipe.cardsIn) names.push_back(card->GetCardName());
    // Ingredients Ash and Oak that make Bow give three lines: "Ash", "+ Oak", "= Bow". A card
    // needed twice is named twice.
    return Join(names, "\n+ ") + "\n= " + recipe.cardOut->GetCardName();
}

}  // namespace

void RecipeBook::Describe(Fields& fields) {
    fields.Required("recipesPanel", _recipesPanel);
    fields.Required("recipeItemPrefab", _recipeItemPrefab);
    fields.Required("emptyNote", _emptyNote);
}

std::vector<CraftingRecipe*> RecipeBook::RevealedRecipes() const {
    std::vector<CraftingRecipe*> revealed;
    for (const std::string& battleID : SC().savedProgress.battleStringsCompleted) {
        const auto* battle = GetScene().Service<Catalog>().Find<Encounter>(battleID);
        // A saved ID for which the catalog has no encounter adds nothing, and the walk goes on.
        if (!battle) continue;
        revealed.insert(revealed.end(), battle->craftingRecipes.begin(),
                        battle->craftingRecipes.end());
    }
    return revealed;
}

void RecipeBook::ShowMenu() {
    Object().SetActive(true);
    const std::vector<CraftingRecipe*> recipes = RevealedRecipes();
    _recipesPanel->DestroyChildren();
    for (const CraftingRecipe* recipe : recipes) {
        const GameObject& item = _recipeItemPrefab->Clone(*_recipesPanel);
        item.Get<Label>("Text").SetText(TextOf(*recipe));
        item.Get<CardCanvas>("Card").RenderMenuCard(*recipe->cardOut);
    }
    // The panel's height follows the number of rows: 3 recipes make it 420 high, and none make it
    // 0, when the note shows instead.
    _recipesPanel->size.y = kHeightPerRecipe * static_cast<float>(Count(recipes));
    _emptyNote->SetActive(recipes.empty());
}

}  // namespace tarnwick
