/*
 * Keeps a campaign deck in shape by giving each card a rough number for its worth and acting on
 * comparisons of those numbers. Swapping, buying and crafting share the same tests against the
 * weakest card in the deck and the cards owned. Those are read afresh from the hero, so a purchase
 * or a swap counts in the next decision. The taps themselves are left to the helpers for the
 * collection and the maps.
 */
#include "rig/play/deck_care.h"

#include <stdexcept>

#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_progress.h"
#include "campaign/world/place.h"
#include "engine/cards/creature.h"
#include "engine/cards/skill.h"
#include "engine/cards/weapon.h"
#include "meta/crafting/crafting_recipe.h"
#include "meta/hero/hero_menu.h"
#include "meta/shops/shop_definition.h"
#include "platform/content/catalog.h"
#include "rig/play/campaign.h"
#include "rig/play/collection.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"

namespace tarnwick {
namespace {

/// About as many cards as a long battle draws.
constexpr int kDeckSize = 20;

/// What a card brings beyond its cost, by what its face shows. A spell is judged by its cost alone.
float WorthOf(const Card* card) {
    const auto cost = static_cast<float>(card->manaCost);
    const auto abilities = static_cast<float>(card->abilities.size());
    if (const auto* creature = As<Creature>(card)) {
        // A creature with attack 3, life 4, one ability and cost 3 comes to 7 + 1 - 4.5 = 3.5.
        return static_cast<float>(creature->initialAttack + creature->initialLife) + abilities -
               1.5F * cost;
    }
    if (const auto* weapon = As<Weapon>(card)) {
        // Durability counts up to 3 only: attack 3 with durability 5, no abilities and cost 4
        // gives 9 - 8 = 1.
        return static_cast<float>(weapon->initialAttack * std::min(weapon->initialDurability, 3)) +
               abilities - 2 * cost;
    }
    return 1 + cost / 2;
}

const HeroCards& CardsOf(Driver& driver) {
    return HeroOf(driver).cards;
}

Card* WeakestInDeck(Driver& driver) {
    // Needs a deck that is not empty, as the minimum of an empty range is undefined.
    return std::ranges::min(CardsOf(driver).cardsInDeck, {}, WorthOf);
}

bool WouldImproveDeck(Driver& driver, const Card* card) {
    // The comparison is strict, so cards of equal worth are not swapped for each other without
    // end.
    return !Is<Skill>(card) && WorthOf(card) > WorthOf(WeakestInDeck(driver));
}

/// Whether the card would be among the best that the hero owns, in the deck or out of it.
bool IsWorthOwning(Driver& driver, const Card* card) {
    // Counts owned cards at least as good as this one; once there are 20, they could fill the deck
    // without it.
    const auto asGood = std::ranges::count_if(CardsOf(driver).cardsOwned, [&](const Card* owned) {
        return !Is<Skill>(owned) && WorthOf(owned) >= WorthOf(card);
    });
    return asGood < kDeckSize && WouldImproveDeck(driver, card);
}

/// Null when no card is worth it.
template <class IsWanted>
Card* BestOf(const std::vector<Card*>& cards, IsWanted isWanted) {
    const std::vector<Card*> wanted = Filtered(cards, isWanted);
    return wanted.empty() ? nullptr : std::ranges::max(wanted, {}, WorthOf);
}

Card* BestSpareCard(Driver& driver) {
    return BestOf(CardsOf(driver).FreeCopies(),
                  [&](const Card* card) { return WouldImproveDeck(driver, card); });
}

bool OwnsAll(Driver& driver, const std::vector<Card*>& cards) {
    // Works on a copy of the list, from which each card found is struck off, so one copy cannot
    // stand for two ingredients.
    std::vector<Card*> owned = CardsOf(driver).cardsOwned;
    return std::ranges::all_of(cards, [&](Card* card) { return Remove(owned, card); });
}

std::vector<CraftingRecipe*> RecipesFound(Driver& driver) {
    std::vector<CraftingRecipe*> recipes;
    for (const Encounter* battle : QuestsOf(driver).completedBattles) {
        for (CraftingRecipe* recipe : battle->craftingRecipes) recipes.push_back(recipe);
    }
    return recipes;
}

void Close(Driver& driver, const std::string& menu) {
    driver.Tap(menu + "/Close");
    ReadNotices(driver);
}

void Craft(Driver& driver, const CraftingRecipe& recipe) {
    WalkTo(driver, "Crafting");
    CraftRecipe(driver, recipe);
    Close(driver, "CraftingMenu");
    driver.GetScene().log.Info("Crafted " + recipe.cardOut->uniqueID);
}

void Buy(Driver& driver, const Card& card) {
    BuyCard(driver, card);
    driver.GetScene().log.Info("Bought " + card.uniqueID);
}

void GoAndBuy(Driver& driver, Card& card) {
    for (const Place* place : driver.Service<Catalog>().All<Place>()) {
        // The first place that the hero may enter and whose shop has not yet sold the card is
        // taken.
        if (!place->shop || !QuestsOf(driver).CanEnterLocation(place->locationID)) continue;
        if (!Contains(place->shop->GetCardsNotYetPurchased(), &card)) continue;
        EnterPlace(driver, place->locationID);
        WalkTo(driver, "Shop");
        Buy(driver, card);
        return Close(driver, "ShopMenu/Panel");
    }
    throw std::runtime_error("No shop within reach sells " + card.uniqueID);
}

}  // namespace

void ImproveDeck(Driver& driver) {
    const auto isTooLarge = [&] { return Count(CardsOf(driver).cardsInDeck) > kDeckSize; };
    // Leaves the hero menu closed when there is nothing to change.
    if (!BestSpareCard(driver) && !isTooLarge()) return;
    driver.Tap("NavPanel/Deck");
    ReadNotices(driver);
    for (;; ReadNotices(driver)) {
        // One card moves in each round. At 20 cards, the best spare goes in to make 21, and the
        // next round takes out the weakest. It ends because a card taken out is no better than the
        // weakest one left.
        if (isTooLarge()) {
            TakeOutOfDeck(driver, *WeakestInDeck(driver));
        } else if (const Card* card = BestSpareCard(driver)) {
            PutIntoDeck(driver, *card);
        } else {
            return Close(driver, "HeroMenu");
        }
    }
}

void BuyImprovements(Driver& driver, int savings) {
    if (!driver.Find("LocalMap/Shop")) return;
    WalkTo(driver, "Shop");
    const ShopDefinition& shop =
        *driver.Service<Catalog>().Find<Place>(NameOf(QuestsOf(driver).currentLocation))->shop;
    const auto isWanted = [&](const Card* card) {
        // The shelf is checked after the worth because that check waits for the screen. A card at
        // 30 gold with savings of 50 needs 80 in hand.
        return IsWorthOwning(driver, card) && IsOnShelf(driver, *card) &&
               shop.GetGoldCostOfCard(*card) + savings <= HeroOf(driver).GetCurrentGold();
    };
    while (const Card* card = BestOf(shop.GetCardsNotYetPurchased(), isWanted)) Buy(driver, *card);
    Close(driver, "ShopMenu/Panel");
}

void CraftImprovements(Driver& driver) {
    for (const CraftingRecipe* recipe : RecipesFound(driver)) {
        const Card* bestIngredient = std::ranges::max(recipe->cardsIn, {}, WorthOf);
        // Ownership is asked for each recipe in turn, since an earlier craft may have changed it.
        // The result must also beat the best ingredient, so that a strong card is not spent on a
        // weaker one.
        if (OwnsAll(driver, recipe->cardsIn) && IsWorthOwning(driver, recipe->cardOut) &&
            WorthOf(recipe->cardOut) > WorthOf(bestIngredient)) {
            Craft(driver, *recipe);
        }
    }
}

void Procure(Driver& driver, const Card& card) {
    const CraftingRecipe* recipe = FirstWhere(
        RecipesFound(driver), [&](const CraftingRecipe* one) { return one->cardOut == &card; });
    if (!recipe) throw std::runtime_error("The recipe book does not hold " + card.uniqueID);
    for (Card* ingredient : recipe->cardsIn) {
        // Buying may end on another place's local map, and the crafting point is then looked for
        // there.
        if (!OwnsAll(driver, {ingredient})) GoAndBuy(driver, *ingredient);
    }
    Craft(driver, *recipe);
}

}  // namespace tarnwick
