/*
 * Runs a bench on which the player lays out owned cards and turns them into a new one. Double taps
 * and drops both end in `PutCardOnBench` or `RemoveCardFromBench`, which change `craftCards` and
 * then have `DrawCopiesOf` refresh that card's holders in both panels. The hero's own cards stay
 * untouched until `CraftCard` finds a matching recipe, so the inventory shows owned copies less
 * those on the bench. `ShowMenu` starts each visit with an empty bench and a fresh inventory.
 */
#include "meta/crafting/crafting_menu.h"

#include "meta/analytics/analytics_control.h"
#include "meta/crafting/crafting_recipe.h"
#include "meta/crafting/recipe_book.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/shared/card_filters.h"
#include "meta/shared/card_lists.h"
#include "meta/shared/card_slot.h"
#include "platform/screens/screen_fields.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layouts.h"
#include "platform/widgets/scroll_view.h"
#include "presentation/cards/expanded_card_canvas.h"

namespace tarnwick {
namespace {

// `Drop` compares the drag's target area with this number and takes any other area for the
// inventory.
constexpr int kBenchArea = 1;

}  // namespace

void CraftingMenu::Describe(Fields& fields) {
    CardMovingMenu::Describe(fields);
    fields.Required("craftSlotsPanel", craftSlotsPanel);
    fields.Required("inventoryPanel", inventoryPanel);
    fields.Required("expandedCard", expandedCard);
    fields.Required("craftButton", _craftButton);
    fields.Required("cardHolderSlotPrefab", _cardHolderSlotPrefab);
    fields.Required("filters", _filters);
    fields.Required("recipeBook", _recipeBook);
}

void CraftingMenu::Offer(Operations& operations) {
    Menu::Offer(operations);
    operations("CraftCard", &CraftingMenu::CraftCard);
    operations("DrawRecipes", &CraftingMenu::DrawRecipes);
    operations("DrawInventory", &CraftingMenu::DrawInventory);
}

void CraftingMenu::OnCreate() {
    // Read once, so a recipe that enters the catalog after this menu was created is not tried.
    _allRecipes = GetScene().Service<Catalog>().All<CraftingRecipe>();
    Listen<&CraftingMenu::OnCardClicked>();
    Listen<&CraftingMenu::OnPlayerReachedCraftingSpot>();
}

void CraftingMenu::OnPlayerReachedCraftingSpot(const PlayerReachedCraftingSpotEvent& /*arrival*/) {
    ShowMenu();
}

void CraftingMenu::ShowMenu() {
    Object().SetActive(true);
    expandedCard->Settings(CanvasAnchor::Center, 0);
    HideExpandedCard();
    // Comes before `ClearBench`, whose `DrawInventory` passes the owned cards through these
    // filters, so the list is drawn with the filters already reset.
    _filters->ShowAll();
    ClearBench();
    inventoryPanel->GetComponentInParents<ScrollView>()->ScrollToStart();
    _recipeBook->HideMenu();
    AC().LogEvent("open_crafting");
}

// `craftCards` keeps its entries while the menu is closed; the next `ShowMenu` clears them.
void CraftingMenu::HideMenu() {
    HideExpandedCard();
    Menu::HideMenu();
}

void CraftingMenu::DrawRecipes() {
    HideExpandedCard();
    _recipeBook->ShowMenu();
}

void CraftingMenu::Notify(const std::string& text) const {
    Publish(NotificationShownEvent{.notificationText = text});
}

// With three copies owned and two on the bench, one is free. This is the number shown on the
// inventory holder, and 0 removes that holder.
int CraftingMenu::FreeCopiesOf(const Card& card) const {
    return GetCopiesOfCardInList(card, MS().heroMenu->cards.cardsOwned) -
           GetCopiesOfCardInList(card, craftCards);
}

void CraftingMenu::PutCardOnBench(Card& card) {
    if (FreeCopiesOf(card) <= 0) return;
    // The limit counts different cards, not copies. With A, A, B and C on the bench, another A
    // still goes on, but D is refused with a notice.
    if (!Contains(craftCards, &card) &&
        Count(DistinctCards(craftCards)) >= CraftingRecipe::kMaxDistinctCards) {
        return Notify(MS().GetLocalizedString(
            "The crafting bench is full, remove cards to free a place before adding another."));
    }
    craftCards.push_back(&card);
    DrawCopiesOf(card);
}

void CraftingMenu::RemoveCardFromBench(Card& card) {
    if (Remove(craftCards, &card)) DrawCopiesOf(card);
}

void CraftingMenu::CraftCard() {
    // The first match in list order wins. The bench must equal the recipe, copies included, so one
    // card too many ends in the failure notice, with the bench left as it was.
    const CraftingRecipe* recipe = FirstWhere(
        _allRecipes, [this](const CraftingRecipe* one) { return one->Matches(craftCards); });
    if (!recipe) return Notify(MS().GetLocalizedString("The crafting failed, try another recipe."));

    Card& crafted = *recipe->cardOut;
    // Has to run before `ClearBench`, which empties the list of cards to use up. `ClearBench` in
    // turn comes after `AddCards`, so that the inventory it redraws counts the crafted card.
    MS().heroMenu->cards.UseUp(craftCards);
    MS().heroMenu->AddCards({&crafted}, /*addToDeck=*/false);
    ClearBench();
    Notify(MS().GetLocalizedString("The crafting succeeded!") + " " + crafted.GetCardName() + " " +
           MS().GetLocalizedString("was placed in your inventory."));
    ShowExpandedCard(crafted);
    AC().LogEvent("craft_card_" + crafted.uniqueID);
}

// A tap on the zoomed card closes the zoom and counts as a first tap. A first tap on another card
// zooms it, and a second tap moves it, in the direction given by the panel that holds the tapped
// view.
void CraftingMenu::OnCardClicked(const PlayerClickedOnCardEvent& tap) {
    if (!Object().IsShown() || !tap.cardCanvas) return;
    if (expandedCard == tap.cardCanvas) {
        AwaitSecondTap();
        return HideExpandedCard();
    }
    if (!IsSecondTap()) {
        AwaitSecondTap();
        return ShowExpandedCard(*tap.card);
    }
    if (tap.cardCanvas->Object().IsWithin(*craftSlotsPanel)) {
        RemoveCardFromBench(*tap.card);
    } else {
        PutCardOnBench(*tap.card);
    }
    HideExpandedCard();
    // Without this, a third quick tap could pass for another second tap and move one more copy.
    ForgetFirstTap();
}

// There are only the two areas.
bool CraftingMenu::AcceptsDrop(const Card& /*card*/) const {
    return areaDraggedFrom != areaDraggedOver;
}

void CraftingMenu::Drop(Card& card) {
    if (areaDraggedOver == kBenchArea) {
        PutCardOnBench(card);
    } else {
        RemoveCardFromBench(card);
    }
}

void CraftingMenu::ShowExpandedCard(Card& card) {
    expandedCard->RenderMenuCard(card);
    expandedCard->ZoomIn();
}

void CraftingMenu::HideExpandedCard() {
    expandedCard->Hide();
}

void CraftingMenu::OnUpdate(float seconds) {
    CardMovingMenu::OnUpdate(seconds);
    // The zoomed card may spring up over the card that was tapped, and must not take its second
    // tap.
    expandedCard->Object().ignoresPointer = IsSecondTap();
    // Done on each update because scrolling and resizing change which holders are in view and how
    // many columns fit.
    FitInventory();
}

void CraftingMenu::ClearBench() {
    craftCards.clear();
    craftSlotsPanel->DestroyChildren();
    // Needed here because clearing does not go through `DrawCopiesOf`, which otherwise sets the
    // button.
    _craftButton->SetInteractable(false);
    DrawInventory();
}

void CraftingMenu::DrawInventory() {
    inventoryPanel->DestroyChildren();
    const std::vector<Card*> owned = DistinctCards(MS().heroMenu->cards.cardsOwned);
    for (Card* card : SortedByName(_filters->Passing(owned))) {
        DrawHolder(*inventoryPanel, *card, FreeCopiesOf(*card));
    }
    FitInventory();
}

void CraftingMenu::DrawCopiesOf(Card& card) {
    DrawHolder(*craftSlotsPanel, card, GetCopiesOfCardInList(card, craftCards));
    // A card that the filters hide must not gain an inventory holder when it leaves the bench. If
    // a card's last free copy had gone to the bench, its return adds a new holder at the end of
    // the panel, out of name order until the next `DrawInventory`.
    if (_filters->Passes(card)) DrawHolder(*inventoryPanel, card, FreeCopiesOf(card));
    _craftButton->SetInteractable(!craftCards.empty());
}

CardSlot* CraftingMenu::HolderOf(const Card& card, const GameObject& panel) {
    for (const GameObject* holder : panel.Children()) {
        auto& slot = holder->Get<CardSlot>();
        // A destroyed holder can still be among the children, and updating it instead of cloning a
        // new one would leave the card without a holder once it is gone.
        if (!holder->IsDestroyed() && slot.GetCard() == &card) return &slot;
    }
    return nullptr;
}

// With copies left, an existing holder is updated in place and so keeps its position; a clone is
// made only when there is none. At zero copies the holder goes, and if there is none nothing
// happens.
void CraftingMenu::DrawHolder(GameObject& panel, Card& card, int copies) const {
    CardSlot* holder = HolderOf(card, panel);
    if (copies > 0) {
        if (!holder) holder = &_cardHolderSlotPrefab->Clone<CardSlot>(panel);
        holder->ShowCopies(card, copies);
    } else if (holder) {
        holder->Object().Destroy();
    }
}

// As many columns as fit, and only the holders in view are drawn.
void CraftingMenu::FitInventory() const {
    // The first holder serves as the measure for all columns, and an empty panel has none to read.
    if (inventoryPanel->Children().empty()) return;
    const GameObject& first = *inventoryPanel->Children().front();
    const float columnWidth = first.size.x * first.scale.x;
    auto& grid = inventoryPanel->Get<GridLayout>();
    // The cast rounds down: a panel 1000 wide with holders 300 wide gets 3 columns. A panel
    // narrower than one holder would give 0, which the maximum raises to 1.
    grid.columns =
        std::max(static_cast<int>(inventoryPanel->LocalRect().Size().x / columnWidth), 1);
    grid.Arrange();

    // Follows `Arrange`, since visibility is judged by where the holders stand in the new layout.
    // Only two parts of each holder are switched, so the holder itself can still be measured on
    // the next update.
    const Rect screen = GetScene().Root().ScreenPlacement().Bounds();
    for (const GameObject* holder : inventoryPanel->Children()) {
        const bool inView = !holder->ScreenPlacement().Bounds().Intersection(screen).IsEmpty();
        holder->At("CardHolder").SetActive(inView);
        holder->At("Image").SetActive(inView);
    }
}

}  // namespace tarnwick
