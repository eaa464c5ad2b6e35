/*
 * Works the deck builder, the shop and the crafting bench by finding a card's view on the open
 * screen and tapping it. The finders read the screen's own data to learn where the card is, turn
 * pages or scroll where needed, and throw if the card is missing. The actions build on them, with
 * pauses that let animations finish and keep separate taps apart.
 */
#include "rig/play/collection.h"

#include "meta/crafting/crafting_menu.h"
#include "meta/crafting/crafting_recipe.h"
#include "meta/deck_builder/deck_builder_menu.h"
#include "meta/shared/card_grid.h"
#include "meta/shared/card_shelf.h"
#include "meta/shared/card_slot.h"
#include "meta/shared/deck_views.h"
#include "meta/shops/shop_menu.h"
#include "presentation/cards/card_canvas.h"
#include "presentation/cards/card_slot_panel.h"
#include "rig/play/menus.h"

namespace tarnwick {
namespace {

/// Long enough for a zoomed card to grow, and for the next tap not to count as a second one.
constexpr float kPause = 0.8F;

// Marked as not returning, so that a finder may end in it without a return value.
[[noreturn]] void ThrowNotFound(const Card& card, const std::string& place) {
    throw std::runtime_error(card.uniqueID + " is not in the " + place);
}

DeckBuilderMenu& Builder(Driver& driver) {
    return driver.At("HeroMenu/DeckBuilder").Get<DeckBuilderMenu>();
}

CardSlot* OfferOf(Driver& driver, const Card& card) {
    driver.Wait(kPause);
    return driver.At("ShopMenu").Get<ShopMenu>().cardHolderPanel->SlotOf(card);
}

}  // namespace

void DoubleTap(Driver& driver, const GameObject& target) {
    // The point is worked out once, so both taps land on the same spot even if the first one
    // changes the view.
    const Vec2 point = driver.Reach(target);
    driver.Tap(point);
    driver.Tap(point);
    driver.Wait(kPause);
}

GameObject& FindInCollection(Driver& driver, const Card& card) {
    driver.Wait(kPause);
    const CardGrid& grid = *Builder(driver).collection;
    // The index among the displayed cards gives both page and slot: with 8 cards to a page, index
    // 13 is on page 1 in slot 5.
    const int index = IndexOf(grid.displayCards, &card);
    if (index < 0) ThrowNotFound(card, "collection");
    while (grid.pageNumber != index / grid.maxCards) driver.Tap("Collection/Grid/NextPage");
    return grid.Slots().Children()[index % grid.maxCards]->Get<CardSlot>().view->Object();
}

GameObject& FindInDeck(Driver& driver, const Card& card) {
    for (const CardSlotPanel* row : Builder(driver).deckList->Rows()) {
        if (row->cardRepresented == &card) return row->Object();
    }
    // Equipped skills are looked for in a row of their own, where places without a card view are
    // passed over.
    for (GameObject* place : Builder(driver).skillRow->Object().Children()) {
        const auto* view = place->GetComponent<CardView>();
        if (view && view->cardRepresented == &card) return *place;
    }
    ThrowNotFound(card, "deck");
}

void PutIntoDeck(Driver& driver, const Card& card) {
    DoubleTap(driver, FindInCollection(driver, card));
}

void TakeOutOfDeck(Driver& driver, const Card& card) {
    DoubleTap(driver, FindInDeck(driver, card));
}

bool IsOnShelf(Driver& driver, const Card& card) {
    return OfferOf(driver, card) != nullptr;
}

void SelectOffer(Driver& driver, const Card& card) {
    const CardSlot* offer = OfferOf(driver, card);
    if (!offer) ThrowNotFound(card, "shop");
    driver.Tap(offer->view->Object());
    driver.Wait(kPause);
    driver.Tap("ShopMenu/ZoomedCard");
}

void BuyCard(Driver& driver, const Card& card) {
    SelectOffer(driver, card);
    driver.Tap("ShopMenu/Keeper/Buy");
    ReadNotices(driver);
}

GameObject& FindInInventory(Driver& driver, const Card& card) {
    const GameObject& inventory = *driver.At("CraftingMenu").Get<CraftingMenu>().inventoryPanel;
    const CardSlot* holder = CraftingMenu::HolderOf(card, inventory);
    if (!holder) ThrowNotFound(card, "inventory");

    // A card that is scrolled away is not there to aim at, so this goes by its holder.
    const GameObject& window = *inventory.Parent();
    GameObject& view = holder->view->Object();
    // Turns the wheel one notch a frame until the pointer reaches the card, or until a notch no
    // longer moves it, as at the end of the list.
    for (Vec2 before; !driver.PointOn(view) && before != view.ScreenPosition(); driver.Step()) {
        before = view.ScreenPosition();
        driver.MoveTo(window.ScreenPosition());
        driver.Service<Pointer>().Wheel(before.y > window.ScreenPosition().y ? 1 : -1);
    }
    return view;
}

void CraftRecipe(Driver& driver, const CraftingRecipe& recipe) {
    // Each ingredient is looked up just before its own taps, since the earlier ones may have
    // changed the inventory.
    for (const Card* card : recipe.cardsIn) DoubleTap(driver, FindInInventory(driver, *card));
    driver.Tap("Bench/Craft");
    ReadNotices(driver);
    driver.Tap("CraftingMenu/ZoomedCard");
    driver.Wait(kPause);
}

}  // namespace tarnwick
