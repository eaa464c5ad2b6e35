/*
 * Works the crafting bench through its menu, mostly with cards named by single letters, and checks
 * what a recipe takes from the collection, the deck and the equipped skills. Open writes the test
 * recipes, starts the game and publishes the event that brings up the menu; publishing it again
 * shows the menu afresh. The last test uses the shipped recipes and shops instead.
 */
#include <algorithm>

#include "campaign/quests/encounter.h"
#include "meta/crafting/crafting_menu.h"
#include "meta/crafting/crafting_recipe.h"
#include "meta/shops/shop_definition.h"
#include "platform/widgets/button.h"
#include "support/collector.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

class CraftingTest : public Collector {
protected:
    void Open(std::string_view owned) {
        content.Write("recipes/letters.yaml", R"(
- {cardOut: J, cardsIn: [B, A x2]}
- {cardOut: I, cardsIn: [A x2, B]}
- {cardOut: T, cardsIn: [S, C, D]}
)");
        StartCollecting();
        Cards().cardsOwned = Each(owned);
        Publish(PlayerReachedCraftingSpotEvent{});
        player->Step();
    }

    CraftingMenu& Menu() { return player->At("CraftingMenu").Get<CraftingMenu>(); }
    /// The inventory, a slash and the bench.
    std::string Laid() {
        return Shown(*Menu().inventoryPanel) + "/" + Shown(*Menu().craftSlotsPanel);
    }
    void Put(std::string_view letters) {
        for (Card* card : Each(letters)) DoubleTap(*player, FindInInventory(*player, *card));
    }
    GameObject& OnBench(int place) {
        return Menu().craftSlotsPanel->Children().at(place)->At("CardHolder/Card");
    }
    std::string Craft() {
        player->Tap("Bench/Craft");
        return ReadNotice();
    }
    CraftingRecipe* RecipeFor(std::string_view id) {
        return player->Service<Catalog>().Find<CraftingRecipe>(id);
    }
};

TEST_F(CraftingTest, TheBenchTakesFreeCopiesOfThreeDifferentCardsByTapOrDrag) {
    Open("DCBAA");
    EXPECT_FALSE(player->At("Bench/Craft").Get<Button>().IsInteractable());
    Put("CA");
    DragTo(FindInInventory(*player, The("B")), "CraftingMenu/Bench");
    Put("D");
    EXPECT_THAT(ReadNotice(), HasSubstr("bench is full"));
    Put("A");
    // Both copies of A already lie on the bench, so this call must change nothing.
    Menu().PutCardOnBench(The("A"));
    EXPECT_EQ(Laid(), "Dx1/Cx1 Ax2 Bx1");

    // Place 1 holds A: one copy goes back and the other stays. Returned cards join the end of the
    // inventory.
    DoubleTap(*player, OnBench(1));
    DragTo(OnBench(0), "CraftingMenu/Inventory");
    EXPECT_EQ(Laid(), "Dx1 Ax1 Cx1/Ax1 Bx1");

    // None of the cards left passes this filter, so the A taken back stays out of sight.
    player->Tap("Inventory/Filters/Others");
    DoubleTap(*player, OnBench(0));
    EXPECT_EQ(Laid(), "/Bx1");
    player->Tap("CraftingMenu/Close");
    Publish(PlayerReachedCraftingSpotEvent{});
    EXPECT_EQ(Laid(), "Ax2 Bx1 Cx1 Dx1/");
}

TEST_F(CraftingTest, OnlyAnExactBenchCraftsAndTheFirstRecipeUsesItUpFromTheDeckToo) {
    Open("AAABC");
    Cards().cardsInDeck = Each("AC");
    // One A is too few. Two more make three, which is too many, and a failed try leaves the bench
    // as it was.
    Put("AB");
    EXPECT_EQ(Craft(), "The crafting failed, try another recipe.");
    Put("AA");
    EXPECT_THAT(Craft(), HasSubstr("failed"));
    DoubleTap(*player, OnBench(0));
    EXPECT_EQ(Craft(), "The crafting succeeded! J was placed in your inventory.");
    EXPECT_EQ(Laid(), "Ax1 Cx1 Jx1/");

    Restart();
    EXPECT_EQ(Letters(Cards().cardsOwned), "ACJ");
    // The deck loses its A although a third copy is still owned.
    EXPECT_EQ(Letters(Cards().cardsInDeck), "C");
}

TEST_F(CraftingTest, ADeckNeverHoldsACopyThatCraftingUsedUp) {
    Open("");
    Card& fox = The("Hedgerow Fox");
    Card& tinderbox = The("Tinderbox");
    Cards().cardsOwned = {&fox, &fox, &tinderbox, &tinderbox};
    Cards().cardsInDeck = {&fox, &fox};
    Cards().SaveDeck(1);
    // Open showed the menu while nothing was owned, so it is brought up again for the new cards.
    Publish(PlayerReachedCraftingSpotEvent{});
    player->Step();
    const auto craftVixen = [&] {
        for (Card* card : {&fox, &tinderbox}) DoubleTap(*player, FindInInventory(*player, *card));
        EXPECT_THAT(Craft(), HasSubstr("Foxfire Vixen"));
    };
    craftVixen();
    Cards().LoadDeck(1);
    // The saved deck lists two foxes but only one is still owned, so loading brings back one.
    EXPECT_EQ(std::ranges::count(Cards().cardsInDeck, &fox), 1);
    craftVixen();
    EXPECT_EQ(std::ranges::count(Cards().cardsOwned, &fox), 0);
    EXPECT_EQ(std::ranges::count(Cards().cardsInDeck, &fox), 0);
    // Loading trims the current deck alone; the saved list keeps both.
    EXPECT_EQ(Letters(Cards().deck1), "Hedgerow FoxHedgerow Fox");
}

TEST_F(CraftingTest, ACraftedSkillTakesThePlaceOfTheEquippedOneThatWentIntoIt) {
    Open("CDSUV");
    Cards().skillsEquipped = Each("SUV");
    CraftRecipe(*player, *RecipeFor("T"));
    // T uses up S, C and D. S leaves the equipped skills, and T joins at the end.
    EXPECT_EQ(Letters(Cards().skillsEquipped), "UVT");
}

TEST_F(CraftingTest, TheBookListsTheRecipesOfTheBattlesWon) {
    Open("A");
    const std::vector<Encounter*> battles = player->Service<Catalog>().All<Encounter>();
    battles.at(0)->craftingRecipes = {RecipeFor("T")};
    battles.at(1)->craftingRecipes = {RecipeFor("J")};
    player->Central().sc->savedProgress.battleStringsCompleted = {battles[1]->battleID};
    player->Tap("Bench/Recipes");
    const GameObject& list = player->At("RecipeBook/Panel/List/Viewport/Content");
    ASSERT_EQ(Count(list.Children()), 1);
    EXPECT_EQ(list.Children()[0]->Get<Label>("Text").Text(), "B\n+ A\n+ A\n= J");
}

using RecipeContentTest = PlayedGame;

// A shop sells a card once, so recipes that share an ingredient need a shop each.
TEST_F(RecipeContentTest, AHeroCanMakeEveryRecipeFromTheShopsAndTheStartingCards) {
    Start();
    player->Central().sc->LoadSlot(0);
    // A copy, so that using up ingredients leaves the hero's own cards alone. Crafted cards are
    // not added to it, so a recipe that needs one must find it in a shop or among the starting
    // cards.
    std::vector<Card*> supply = HeroOf(*player).cards.cardsOwned;
    for (const ShopDefinition* shop : player->Service<Catalog>().All<ShopDefinition>()) {
        supply.insert(supply.end(), shop->cardsOnSale.begin(), shop->cardsOnSale.end());
    }
    for (const CraftingRecipe* recipe : player->Service<Catalog>().All<CraftingRecipe>()) {
        for (const Card* card : recipe->cardsIn) {
            EXPECT_TRUE(Remove(supply, card)) << card->uniqueID << " runs out";
        }
    }
}

}  // namespace
}  // namespace tarnwick
