#pragma once

#include <vector>

#include "engine/core/menu_events.h"
#include "meta/shared/card_moving_menu.h"

namespace tarnwick {

class Button;
class CardFilters;
class CardSlot;
class CraftingRecipe;
class ExpandedCardCanvas;
class RecipeBook;
class Template;

/// The crafting bench, which opens when the hero reaches one. Cards on the bench stay the hero's
/// until a recipe uses them up, so closing it loses nothing.
class CraftingMenu : public CardMovingMenu {
public:
    /// The cards on the bench, one entry for each copy.
    std::vector<Card*> craftCards;
    /// The parents of the bench's and the inventory's holders.
    Handle<GameObject> craftSlotsPanel;
    Handle<GameObject> inventoryPanel;
    Handle<ExpandedCardCanvas> expandedCard;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowMenu();
    void HideMenu() override;
    /// Does nothing unless a copy is free. Cards in the deck and equipped skills count as free.
    void PutCardOnBench(Card& card);
    void RemoveCardFromBench(Card& card);
    void HideExpandedCard() override;

    /// The card's holder in one of the two panels, or null.
    static CardSlot* HolderOf(const Card& card, const GameObject& panel);

private:
    void OnCreate() override;
    void OnUpdate(float seconds) override;
    void OnPlayerReachedCraftingSpot(const PlayerReachedCraftingSpotEvent& arrival);
    void OnCardClicked(const PlayerClickedOnCardEvent& tap);
    bool AcceptsDrop(const Card& card) const override;
    void Drop(Card& card) override;
    void CraftCard();
    void DrawRecipes();
    void Notify(const std::string& text) const;

    int FreeCopiesOf(const Card& card) const;
    void ClearBench();
    void DrawInventory();
    /// Brings the two holders of one card, and the Craft button, up to date.
    void DrawCopiesOf(Card& card);
    /// Adds the card's holder at the end of the panel, or removes it, as need be.
    void DrawHolder(GameObject& panel, Card& card, int copies) const;
    void FitInventory() const;
    void ShowExpandedCard(Card& card);

    Handle<Button> _craftButton;
    const Template* _cardHolderSlotPrefab = nullptr;
    Handle<CardFilters> _filters;
    Handle<RecipeBook> _recipeBook;
    /// In the order in which they are tried. The book need not show one for it to work.
    std::vector<CraftingRecipe*> _allRecipes;
};

}  // namespace tarnwick
