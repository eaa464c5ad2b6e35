#pragma once

#include <vector>

#include "meta/hub/menu.h"

namespace tarnwick {

class CraftingRecipe;
class Template;

/// The recipes that the battles won so far have revealed.
class RecipeBook : public Menu {
public:
    void Describe(Fields& fields) override;

    void ShowMenu();

private:
    std::vector<CraftingRecipe*> RevealedRecipes() const;

    Handle<GameObject> _recipesPanel;
    const Template* _recipeItemPrefab = nullptr;
    /// Says where recipes come from while there are none.
    Handle<GameObject> _emptyNote;
};

}  // namespace tarnwick
