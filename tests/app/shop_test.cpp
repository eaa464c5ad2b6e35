/*
 * Visits shops whose stock the fixture writes as one-letter cards with prices, such as B: 20.
 * Enter publishes the event of a hero reaching a shop, after which the tests read the shelf,
 * select, buy and look at the keeper's button. Restarting in between shows what the saved game
 * keeps.
 */
#include "engine/core/menu_events.h"
#include "meta/shops/shop_definition.h"
#include "platform/widgets/button.h"
#include "support/collector.h"

namespace tarnwick {
namespace {

class ShopTest : public Collector {
protected:
    // Writes the same file each time, so a second call replaces the earlier shop. It has to come
    // before the game starts and loads its content.
    void WriteShop(const std::string& id, const std::string& stock) {
        content.Write("shops/letters.yaml",
                      "- {shopUniqueID: " + id + ", name: Stall, keeper: Kit, speech: Hello," +
                          " portrait: portraits/0, backdrop: ui/backdrop, stock: " + stock + "}");
    }
    // One card more than the six that the shelf shows: S appears only once others have been sold.
    void SetUp() override { WriteShop("stall", "{A: 10, B: 20, C: 0, D: 4, E: 5, F: 6, S: 7}"); }

    void Enter(std::string_view id = "stall") {
        Publish(
            PlayerReachedShopEvent{.shop = player->Service<Catalog>().Find<ShopDefinition>(id)});
    }
    std::string Shelf() {
        player->Wait(1);
        return Shown(player->At("ShopMenu/Panel/Shelf"));
    }
    bool CanBuy() { return player->At("Keeper/Buy").Get<Button>().IsInteractable(); }
};

TEST_F(ShopTest, APurchaseNeedsItsFullPriceAndIsKeptWholeByItsOwnSlot) {
    StartCollecting();
    // One short of the 20 that B costs. The single coin added later makes the sum exact, and the
    // purchase leaves 0.
    HeroOf(*player).AddGold(19);
    Enter();
    EXPECT_EQ(Shelf(), "A10 B20 C0 D4 E5 F6");
    // Nothing has been selected yet.
    EXPECT_FALSE(CanBuy());
    SelectOffer(*player, The("B"));
    EXPECT_FALSE(CanBuy());

    HeroOf(*player).AddGold(1);
    SelectOffer(*player, The("B"));
    player->Tap("Keeper/Buy");
    EXPECT_FALSE(CanBuy());
    EXPECT_EQ(ReadNotice(), "B has been placed in your inventory.");
    EXPECT_EQ(TextAt("Keeper/Gold/Text"), "0");
    // C costs 0 and can be bought with an empty purse.
    BuyCard(*player, The("C"));

    Restart();
    Enter();
    EXPECT_EQ(Shelf(), "A10 D4 E5 F6 S7 -");
    EXPECT_EQ(Letters(Cards().cardsOwned), "BC");
    EXPECT_EQ(Letters(Cards().cardsInDeck), "");
    EXPECT_EQ(HeroOf(*player).GetCurrentGold(), 0);
    // A purchase is recorded as the shop's identifier followed directly by the card's, so B from
    // stall becomes stallB.
    EXPECT_EQ(player->Central().sc->saveProgress->cardsPurchased, (Names{"stallB", "stallC"}));

    Restart(/*slot=*/1);
    Enter();
    EXPECT_EQ(Shelf(), "A10 B20 C0 D4 E5 F6");
}

TEST_F(ShopTest, ASelectionDoesNotFollowTheHeroIntoTheNextShop) {
    StartCollecting();
    Enter();
    // A free card leaves the selection as the only thing that decides whether the button works.
    SelectOffer(*player, The("C"));
    ASSERT_TRUE(CanBuy());
    player->Tap("ShopMenu/Panel/Close");
    Enter("inn");
    EXPECT_FALSE(CanBuy());
}

TEST_F(ShopTest, AnIdentifierThatCouldBeMistakenInAPurchaseRecordStopsTheLoad) {
    // The content has a shop called inn as well. With no separator in the record, innkeeper with A
    // would read the same as inn with a card keeperA.
    WriteShop("innkeeper", "{A: 1}");
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<ContentError>(
                                      testing::HasSubstr("another shop's identifier")));
}

}  // namespace
}  // namespace tarnwick
