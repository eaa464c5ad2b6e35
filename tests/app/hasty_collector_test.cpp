/*
 * Throws random taps and drags at the deck builder, the crafting spot and the shop, and checks the
 * books as it goes. After each input the cards must still add up, and at the end the gold spent
 * must match the cards bought.
 */
#include "engine/core/menu_events.h"
#include "meta/hub/menu_system.h"
#include "meta/shops/shop_definition.h"
#include "support/collector.h"

namespace tarnwick {
namespace {

constexpr int kGold = 100;

class CollectorLongTest : public Collector {
protected:
    void OpenAnyScreen() {
        HeroOf(*player).MS().HideAllMenus();
        const int screen = chance.Range(0, 3);
        if (screen == 0) HeroOf(*player).ShowDeckBuilder();
        if (screen == 1) Publish(PlayerReachedCraftingSpotEvent{});
        if (screen == 2) Publish(PlayerReachedShopEvent{.shop = &Shop()});
    }

    /// A tap, a double tap or a drag on the screen that is open, or on a dialog over it.
    void Fumble() {
        // Targets that would leave the screen are left out, so the fumbling stays on what was
        // opened.
        const auto targets = Filtered(player->LiveTargets(), [](const Driver::Target& target) {
            const std::string path = target.object->Path();
            return !path.ends_with("OptionsButton") && !path.ends_with("Tabs/Hero") &&
                   !path.ends_with("Close");
        });
        // With nothing left to press, a notice is dismissed instead, and that counts as this
        // input.
        if (targets.empty()) return void(DismissNotice(*player));
        const Vec2 point = chance.Pick(targets).point;
        // A draw of 0 means a drag. Otherwise the same point is tapped that often, even if the
        // first tap changed the screen.
        const int taps = chance.Range(0, 3);
        if (taps == 0) player->Drag(point, chance.Pick(targets).point);
        for (int tap = 0; tap < taps; ++tap) player->Tap(point);
        player->Wait(chance.Range(0.0F, 0.5F));
    }

    ShopDefinition& Shop() { return *player->Service<Catalog>().Find<ShopDefinition>("inn"); }

    // The fixed seed repeats the same inputs on each run, so a failure can be replayed.
    Random chance{7};
};

TEST_F(CollectorLongTest, HastyInputNeverMakesOrLosesACardOrACoin) {
    StartCollecting();
    Cards().cardsOwned = Each("AABBCDEFGHSSTUVW");
    const int ownedAtFirst = Count(Cards().cardsOwned);
    HeroOf(*player).AddGold(kGold);

    for (int input = 0; input < 1500; ++input) {
        if (input % 30 == 0) OpenAnyScreen();
        Fumble();
        const int taken = Count(Cards().cardsInDeck) + Count(Cards().skillsEquipped);
        // Each owned copy is in the deck, equipped or free, so the three counts must sum to the
        // cards owned.
        ASSERT_EQ(taken + Count(Cards().FreeCopies()), Count(Cards().cardsOwned)) << input;
        ASSERT_LE(Count(Cards().skillsEquipped), HeroCards::kMaxSkills) << input;
    }

    // What was on sale minus what is still unsold gives the cards bought.
    std::vector<Card*> bought = Shop().cardsOnSale;
    for (const Card* card : Shop().GetCardsNotYetPurchased()) Remove(bought, card);
    int spent = 0;
    for (const Card* card : bought) spent += Shop().GetGoldCostOfCard(*card);
    // Guards against a run that bought nothing, in which the remaining checks would prove little.
    EXPECT_GT(spent, 0);
    EXPECT_LE(spent, kGold);
    EXPECT_EQ(HeroOf(*player).GetCurrentGold(), kGold - spent);
    EXPECT_EQ(Count(Cards().cardsOwned), ownedAtFirst + Count(bought));
}

}  // namespace
}  // namespace tarnwick
