/*
 * Photographs the deck builder, the shops and the crafting bench with a hero who owns plenty of
 * cards. All three stops start from CreateCollector and then open their screens by taps or by
 * publishing the event for reaching a place, which saves the walk there.
 */
#include "campaign/quests/encounter.h"
#include "campaign/tutorial/tutorial_control.h"
#include "engine/battle/game_control.h"
#include "engine/cards/card.h"
#include "engine/core/menu_events.h"
#include "meta/crafting/crafting_recipe.h"
#include "meta/hero/hero_menu.h"
#include "meta/saving/save_control.h"
#include "meta/shops/shop_definition.h"
#include "rig/play/collection.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"
#include "rig/play/tutorial.h"
#include "rig/tour/tour.h"

namespace tarnwick {
namespace {

void Show(Tour& tour, const std::string& picture) {
    tour.Wait(1.2F);
    tour.TakePicture(picture);
}

/// Ends in the deck builder, with a hero who owns the stock of every shop.
void CreateCollector(Tour& tour) {
    tour.StartUp();
    tour.Wait(2);
    CreateFirstHero(tour, "Maren Ashdown");
    TutorialOf(tour).DigestMessage(TutorialMessageType::TutorialComplete);
    // Stocks are appended one after another without a check for duplicates, so a card on sale in
    // two shops is added twice. They go in before the class level is taken, after which the deck
    // builder is open.
    for (const ShopDefinition* shop : tour.Service<Catalog>().All<ShopDefinition>()) {
        HeroOf(tour).cards.cardsOwned.insert(HeroOf(tour).cards.cardsOwned.end(),
                                             shop->cardsOnSale.begin(), shop->cardsOnSale.end());
    }
    TakeClassLevel(tour, HeroClass::Warrior);
}

}  // namespace

void VisitDeckBuilder(Tour& tour) {
    CreateCollector(tour);
    Show(tour, "deck-builder");
    tour.Tap("Saved/First");
    Show(tour, "deck-slot");
    tour.Tap("ChoiceDialogueMenu/Panel/Second");
    Confirm(tour);
    ReadNotices(tour);

    // Takes the last free copy, so at least one card must be left outside the deck.
    const GameObject& view = FindInCollection(tour, *HeroOf(tour).cards.FreeCopies().back());
    tour.Tap(view);
    Show(tour, "deck-builder-zoomed");
    tour.Tap("HeroMenu/ZoomedCard");
    // The pointer is never released: the stop ends in mid-drag, and its game is discarded with it.
    tour.Press(tour.Reach(view));
    tour.MoveTo(tour.At("DeckBuilder/Deck").ScreenPlacement().Bounds().Center());
    Show(tour, "deck-builder-dragging");
}

void VisitShops(Tour& tour) {
    CreateCollector(tour);
    HeroOf(tour).AddGold(240);
    for (ShopDefinition* shop : tour.Service<Catalog>().All<ShopDefinition>()) {
        tour.GC().Bus.Publish(PlayerReachedShopEvent{.shop = shop});
        Show(tour, "shop-" + shop->shopUniqueID);
    }
    // Acts on the shop that the loop showed last, which is still open.
    tour.Tap("Shelf/Third/CardHolder/Card");
    Show(tour, "shop-selected");
}

void VisitCrafting(Tour& tour) {
    CreateCollector(tour);
    tour.GC().Bus.Publish(PlayerReachedCraftingSpotEvent{});
    // Gives the bench a frame to appear before it is tapped.
    tour.Step();
    tour.Tap("Bench/Recipes");
    Show(tour, "recipe-book-blank");
    tour.Tap("RecipeBook/Panel/Close");

    // Every battle is marked as completed in the saved progress, without being played. The recipe
    // book is opened once before this and once after, to show it blank and filled.
    for (const Encounter* battle : tour.Service<Catalog>().All<Encounter>()) {
        HeroOf(tour).SC().savedProgress.battleStringsCompleted.push_back(battle->battleID);
    }
    tour.Tap("Bench/Recipes");
    Show(tour, "recipe-book");
    tour.Tap("RecipeBook/Panel/Close");

    // The ingredients are looked up in the inventory, which CreateCollector filled from the shops.
    for (const Card* card : tour.Service<Catalog>().All<CraftingRecipe>().front()->cardsIn) {
        DoubleTap(tour, FindInInventory(tour, *card));
    }
    Show(tour, "crafting");
    tour.Tap("Bench/Craft");
    ReadNotices(tour);
    Show(tour, "crafted");
}

}  // namespace tarnwick
