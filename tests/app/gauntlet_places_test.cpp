/*
 * Visits the places of a gauntlet run, which are rewards, campsites, shops and events, and checks
 * what they give, cost and save. The constructor starts a game with a staged run; a test then sets
 * the deck, life or gold directly, stages a point or an event, and taps through the menus as a
 * player would. Restart reads the run back from disk, so the checks after it cover what was saved.
 * Rules that depend on chance are tested by drawing many times from a seeded generator. The last
 * test taps at random to find dead ends.
 */
#include <set>

#include "engine/battle/battle_definition.h"
#include "engine/cards/castable.h"
#include "engine/cards/hero.h"
#include "engine/cards/sigil.h"
#include "engine/cards/skill.h"
#include "engine/cards/weapon.h"
#include "gauntlet/events/rogue_like_event.h"
#include "gauntlet/rewards/rogue_like_reward_card_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "gauntlet/shop/rogue_like_shop_menu.h"
#include "meta/hero/hero_menu.h"
#include "meta/shared/card_shelf.h"
#include "meta/shared/card_slot.h"
#include "meta/shared/deck_views.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "presentation/cards/card_canvas.h"
#include "presentation/cards/card_slot_panel.h"
#include "rig/play/menus.h"
#include "rig/play/staged_run.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class GauntletPlaces : public PlayedGame {
protected:
    GauntletPlaces() {
        Start();
        StageRun(*player);
    }

    // Looked up anew at each call, because Restart replaces the game. References taken before it
    // must not be used after it.
    RogueLikeDeckMenu& Run() { return RunOf(*player); }
    RogueLikeShopMenu& Shop() { return *GauntletOf(*player).rogueLikeShopMenu; }
    Card* The(std::string_view id) { return player->Service<Catalog>().Find<Card>(id); }
    int Life() { return Run().GetHero().GetCurrentLife(); }
    std::vector<std::string> Deck() { return IDsOf(Run().cardsInDeck); }

    // The maximum is set first, so that the new life is set under the new maximum and not the old
    // one.
    void SetLife(int life, int maxLife = 60) {
        Run().GetHero().SetMaxLife(maxLife);
        Run().GetHero().SetCurrentLife(life);
    }
    /// Quits, and comes back to what reached the disk.
    void Restart() {
        Start();
        OpenMode(*player, "Gauntlet");
    }
    // Gives an empty text when no notice is open, so it also serves to clear one that may be
    // there.
    std::string ReadNotice() {
        player->Wait(1);
        if (!player->Find("NotificationMenu")) return "";
        std::string text = player->At("NotificationMenu/Panel/Text").Get<Label>().Text();
        DismissNotice(*player);
        return text;
    }
    // The second of waiting lets the change of screen before it finish.
    void Tap(std::string_view path) {
        player->Wait(1);
        player->Tap(path);
    }
    // Stops at the first row with the card, so it taps one row at most. Without a match nothing is
    // tapped, and the checks that follow have to notice.
    void TapInDeck(std::string_view id) {
        player->Wait(1);
        for (CardSlotPanel* row : Run().deckList->Rows()) {
            if (row->cardRepresented == The(id)) return player->Tap(row->Object());
        }
    }
    // Tells whether the card can be bought now. The enlarged view is closed first, so that it does
    // not lie in the way of the tap.
    bool SelectInShop(const Card& card) {
        Shop().HideExpandedCard();
        player->Tap(Shop().cardHolderPanel->SlotOf(card)->view->Object());
        return player->At("Keeper/Buy").Get<Button>().IsInteractable();
    }
    void Choose(std::string_view event, int option) {
        StageEvent(*player, event);
        ChooseStagedOption(*player, option);
    }
};

TEST_F(GauntletPlaces, ThePoolHoldsWhatIsDrawnFromItAndEveryStartingCardImproves) {
    const CardTiers tiers = Run().GetCardTiers();
    // A card of a level other than 1 or 2 would be in neither tier, and the sum would fall short
    // of the pool.
    EXPECT_EQ(tiers.level1.size() + tiers.level2.size(),
              Run().allRogueLikeCardsDeck->startingCards.size());
    EXPECT_FALSE(AllOf<Sigil>(tiers.level1).empty());
    EXPECT_FALSE(AllOf<Equipment>(tiers.level1).empty());
    EXPECT_FALSE(AllOf<Equipment>(tiers.level2).empty());
    EXPECT_FALSE(AllOf<Weapon>(tiers.level2).empty());

    std::vector<std::vector<Card*>> lists = {Run().defaultPlayerStartingCards};
    for (const PreconDeck* deck : Run().rogueLikeClassesStartingDecks) {
        lists.push_back(deck->startingCards);
    }
    for (const auto& cards : lists) {
        for (const Card* card : cards) EXPECT_FALSE(card->upgradeCards.empty()) << card->uniqueID;
    }
}

TEST_F(GauntletPlaces, RewardsFollowTheirKindAndTheSeason) {
    Random chance(1);
    // Each case draws 300 times three cards, 900 in all. The bounds lie around 90, 450 and 900
    // cards of level 2: about a tenth at the start, half after four seasons and all of them after
    // nine.
    for (const auto& [seasons, least, most] :
         {std::tuple(0, 60, 120), std::tuple(4, 400, 500), std::tuple(9, 900, 900)}) {
        int fromLevel2 = 0;
        for (int i = 0; i < 300; ++i) {
            const auto offers = DrawRewardCards(Run().GetCardTiers(), RogueLikeRewardType::Normal,
                                                {}, seasons, chance);
            ASSERT_EQ(std::set(offers.begin(), offers.end()).size(), 3);
            for (const Card* card : offers) {
                ASSERT_FALSE(Is<Skill>(card) || Is<Sigil>(card));
                fromLevel2 += card->rogueLikeCardLevel == 2 ? 1 : 0;
            }
        }
        EXPECT_THAT(fromLevel2, testing::AllOf(testing::Ge(least), testing::Le(most)));
    }

    // A skill counts as equipped when its upgrade is.
    const CardTiers skills{{The("Skill Candle Snap"), The("Skill Buckle Down"), The("Hayfork")},
                           {The("Skill Rearguard")}};
    const auto draw = [&](const std::vector<Card*>& equipped) {
        return Count(DrawRewardCards(skills, RogueLikeRewardType::Skill, equipped, 0, chance));
    };
    EXPECT_EQ(draw({}), 3);
    // With one skill equipped two are left, which is too few for an offer of three, so nothing is
    // offered at all.
    EXPECT_EQ(draw({The("Skill Candle Snap")}), 0);
    EXPECT_EQ(draw({The("Skill Candle Snap+")}), 0);
}

TEST_F(GauntletPlaces, ATakenRewardIsKeptAndAnEmptyPoolLeadsToTheMap) {
    Run().ShowRewardChoices(RogueLikeRewardType::Sigil1);
    // A single sigil is offered, and it cannot be confirmed until it has been chosen.
    EXPECT_FALSE(player->Find("Reward/Panel/Cards/Second"));
    EXPECT_FALSE(player->Find("Reward/Confirm"));
    Tap("Reward/Panel/Cards/First");
    // The id is copied, since the card belongs to the game that Restart replaces.
    const std::string sigil = Run().cardRewardPanel->selectedCard->uniqueID;
    Tap("Reward/Confirm");
    EXPECT_EQ(ReadNotice(), The(sigil)->GetCardName() + " was added to your deck");
    Restart();
    EXPECT_EQ(Deck().back(), sigil);

    // Two cards cannot fill an offer of three, so the player is led on to the map.
    Run().allRogueLikeCardsDeck->startingCards.resize(2);
    Run().ShowRewardChoices(RogueLikeRewardType::Normal);
    player->Wait(1);
    EXPECT_TRUE(player->Find("RogueLikeMenu/Map"));
    EXPECT_FALSE(player->Find("RogueLikeMenu/Run"));
}

TEST_F(GauntletPlaces, TheDeckShowsNoRowUnderTheOffersConfirm) {
    const std::vector<Card*>& pool = Run().allRogueLikeCardsDeck->startingCards;
    Run().cardsInDeck.assign(pool.begin(), pool.begin() + 20);
    Run().ShowRewardChoices(RogueLikeRewardType::Normal);
    Tap("Reward/Panel/Cards/First");
    const GameObject& list = Run().deckList->Object();
    // Scrolls to the last of the twenty cards, where rows are most likely to reach the button.
    list.Get<ScrollView>().Reveal(Run().deckList->Rows().back()->Object());
    player->Wait(1);

    const Rect confirm = player->At("Reward/Confirm").ScreenPlacement().Bounds();
    const Rect shown = list.At("Viewport").ScreenPlacement().Bounds();
    for (const CardSlotPanel* row : Run().deckList->Rows()) {
        // Only the part of a row inside the viewport counts. A row scrolled out of it has an empty
        // rectangle and passes.
        const Rect seen = row->Object().ScreenPlacement().Bounds().Intersection(shown);
        EXPECT_TRUE(seen.IsEmpty() || seen.Intersection(confirm).IsEmpty())
            << row->cardRepresented->uniqueID;
    }
}

TEST_F(GauntletPlaces, ACampsiteGivesARestOrOneUpgradeButNeverBoth) {
    Run().cardsInDeck = {The("Hayfork"), The("Hagstone"), The("Hayfork")};
    // Set as if left over from an earlier visit. Choosing the rest must end it, or the tap on the
    // Hayfork would open the upgrade.
    Run().menuMode = DeckMenuMode::Upgrade;
    SetLife(45);
    StagePoint(*player, RogueLikePointType::CampSite);
    Tap("ChoiceDialogueMenu/Panel/First");
    // The rest heals no further than the maximum of 60.
    EXPECT_EQ(Life(), 60);
    TapInDeck("Hayfork");
    EXPECT_FALSE(player->Find("Run/Upgrade"));

    // Life is full now, so there is no choice to make and the campsite goes straight to the
    // upgrade.
    StagePoint(*player, RogueLikePointType::CampSite);
    EXPECT_EQ(ReadNotice(), "You have found a place to rest. Upgrade a card!");
    TapInDeck("Hagstone");
    EXPECT_EQ(ReadNotice(), "Hagstone cannot be improved. Try another card.");
    TapInDeck("Hayfork");
    Tap("Upgrade/Panel/Cards/Second");
    Tap("Upgrade/Confirm");
    EXPECT_EQ(ReadNotice(), "Hayfork was upgraded to Hayfork+");
    EXPECT_EQ(Run().menuMode, DeckMenuMode::View);
    Restart();
    // One Hayfork was replaced, and the new card stands at the end of the deck. The notice shows
    // the card's name, while this list holds the id that tells the second upgrade from the first.
    EXPECT_THAT(Deck(), ElementsAre("Hagstone", "Hayfork", "Hayfork+2"));
}

TEST_F(GauntletPlaces, AnUpgradedSkillKeepsItsPlaceAndAHeroWithNothingToImproveRests) {
    Run().skillsEquipped = {The("Skill Candle Snap"), The("Skill Buckle Down")};
    StagePoint(*player, RogueLikePointType::CampSite);
    ReadNotice();
    // The front of the row is chosen, and the upgrade must take that same place. In the deck an
    // upgraded card goes to the end.
    player->Tap(*Run().skillRow->Object().Children().front());
    Tap("Upgrade/Panel/Cards/First");
    Tap("Upgrade/Confirm");
    ReadNotice();
    EXPECT_THAT(IDsOf(Run().skillsEquipped),
                ElementsAre("Skill Candle Snap+", "Skill Buckle Down"));

    // The Hagstone has no upgrade, so the campsite asks for a single confirmation and heals: 30 of
    // 64 becomes 50.
    Run().cardsInDeck = {The("Hagstone")};
    SetLife(30, 64);
    StagePoint(*player, RogueLikePointType::CampSite);
    Confirm(*player);
    Restart();
    EXPECT_EQ(Life(), 50);
}

TEST_F(GauntletPlaces, TheShopsStockAndPricesKeepTheirRules) {
    ShopTerms terms = Shop().terms;
    // Both levels cost the same here, so one range fits the prices of either. The terms are a
    // copy, and the shop keeps its own.
    terms.level1CardPrice = terms.level2CardPrice = 100;
    Random chance(1);
    for (int visit = 0; visit < 200; ++visit) {
        const std::vector<Card*> stock = terms.DrawStock(Run().GetCardTiers(), chance);
        ASSERT_EQ(std::set(stock.begin(), stock.end()).size(), 6);
        const ShopPrices prices = terms.DrawPrices(stock, chance);
        // The first place holds the removal service and the second a sigil at its fixed price. The
        // four cards after them vary in price, and the discount falls on one of these.
        ASSERT_TRUE(stock[0] == terms.removalServiceCard && Is<Sigil>(stock[1]));
        ASSERT_EQ(prices.shopCardPrices[1], terms.sigilPrice);
        ASSERT_GE(IndexOf(stock, prices.discountedCard), 2);
        for (int i = 2; i < 6; ++i) {
            ASSERT_FALSE(Is<Sigil>(stock[i]) || Is<Skill>(stock[i]) || Is<Spell>(stock[i]));
            const int share = stock[i] == prices.discountedCard ? 2 : 1;
            // The range is 80 to 121. The discounted price is doubled before the comparison, so 50
            // counts as 100.
            ASSERT_NEAR(prices.shopCardPrices[i] * share, 100.5, 20.5);
            // As soon as one of the four is of level 1, the discount has to be on a level 1 card.
            if (stock[i]->rogueLikeCardLevel == 1) {
                ASSERT_EQ(prices.discountedCard->rogueLikeCardLevel, 1);
            }
        }
    }
    // With a pool of one card and no sigil the stock is simply shorter.
    EXPECT_THAT(IDsOf(terms.DrawStock({{The("Hayfork")}, {}}, chance)),
                ElementsAre("Card Removal", "Hayfork"));
}

TEST_F(GauntletPlaces, TheShopSellsACardOnceAndItsRemovalWhileTheDeckLasts) {
    Run().cardsInDeck.clear();
    StagePoint(*player, RogueLikePointType::Shop);
    Card& card = *Shop().prices.discountedCard;
    // One coin too few keeps the button off; the exact price turns it on and leaves nothing after
    // the purchase.
    Run().currentGold = Shop().PriceOf(card) - 1;
    EXPECT_FALSE(SelectInShop(card));
    ++Run().currentGold;
    ASSERT_TRUE(SelectInShop(card));
    Tap("Keeper/Buy");
    EXPECT_EQ(ReadNotice(), card.GetCardName() + " has been placed in your deck.");
    EXPECT_FALSE(player->Find("Sale"));
    const auto stock = IDsOf(Shop().cardsNotYetPurchased);
    // Copied for use after the restart, when the card is looked up again by its id.
    const std::string bought = card.uniqueID;
    EXPECT_FALSE(Contains(stock, bought));

    Restart();
    // The shop comes back with the same stock: it is not drawn again, and the card that was sold
    // stays away.
    EXPECT_EQ(IDsOf(Shop().cardsNotYetPurchased), stock);
    EXPECT_THAT(Deck(), ElementsAre(bought));
    EXPECT_EQ(Run().currentGold, 0);

    const ShopTerms terms = Shop().terms;
    // Enough for three removals, while the deck has two copies. The third is therefore refused for
    // want of cards and not of gold.
    Run().currentGold = 3 * terms.removalServicePrice;
    Run().cardsInDeck.push_back(The(bought));
    StagePoint(*player, RogueLikePointType::Shop);
    // The picker counts the copies left before each removal.
    for (const char* copies : {"x2", "x1"}) {
        ASSERT_TRUE(SelectInShop(*terms.removalServiceCard));
        Tap("Keeper/Buy");
        EXPECT_EQ(player->At("CardSlot/Image/Text").Get<Label>().Text(), copies);
        Tap("CardHolder/Card");
        Tap("CardPicker/Panel/Confirm");
        ReadNotice();
    }
    EXPECT_FALSE(SelectInShop(*terms.removalServiceCard));
    Restart();
    // Both removals were saved, and the price of the third is still in the purse.
    EXPECT_THAT(Deck(), ElementsAre());
    EXPECT_EQ(Run().currentGold, Shop().terms.removalServicePrice);
}

// Each row gives the life before, the life after and the size of a deck that starts with one
// Hayfork. The gentleman's price stops at 1 life, so 5 of 60 becomes 1. The spring's healing stops
// at the maximum, and its second option raises life and maximum alike by 4. The witch's second
// option costs 1 life, but not the last one.
TEST_F(GauntletPlaces, AnEventsWholeOutcomeIsSavedAsSoonAsItIsChosen) {
    const struct {
        const char* event;
        int option, life, maxLife, lifeAfter, maxLifeAfter, cardsAfter;
    } cases[] = {
        {"gentleman", 0, 41, 60, 32, 60, 1}, {"gentleman", 0, 20, 100, 4, 100, 1},
        {"gentleman", 0, 5, 60, 1, 60, 1},   {"gentleman", 1, 41, 60, 41, 60, 1},
        {"strongbox", 0, 9, 60, 9, 60, 2},   {"spring", 0, 50, 60, 60, 60, 1},
        {"spring", 0, 10, 62, 25, 62, 1},    {"spring", 1, 60, 60, 64, 64, 1},
        {"spring", 2, 9, 60, 9, 60, 3},      {"drowned_gold", 0, 9, 60, 9, 60, 2},
        {"witch", 0, 9, 60, 9, 60, 3},       {"witch", 1, 3, 60, 2, 60, 2},
        {"witch", 1, 1, 60, 1, 60, 2},       {"witch", 2, 9, 60, 9, 60, 1},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(std::string(one.event) + std::to_string(one.option));
        Run().cardsInDeck = {The("Hayfork")};
        SetLife(one.life, one.maxLife);
        Choose(one.event, one.option);
        // Taken right after the choice, then compared with the deck read from the record.
        const std::vector<std::string> deck = Deck();
        ReadNotice();
        // The run screen reads the run from its record.
        GauntletOf(*player).ShowMenu();
        Run().ShowMenu();
        EXPECT_EQ(Life(), one.lifeAfter);
        EXPECT_EQ(Run().GetHero().GetMaxLife(), one.maxLifeAfter);
        EXPECT_EQ(Count(deck), one.cardsAfter);
        EXPECT_EQ(Deck(), deck);
    }
}

TEST_F(GauntletPlaces, EventsLeadBackToTheMapAndCostNothingWhenTheyHaveNothingToGive) {
    Run().cardsInDeck = {The("Hayfork")};
    Choose("gentleman", 0);
    EXPECT_EQ(ReadNotice(), "You were reduced to 51 life!");
    // The Hayfork was replaced by its upgrade, which points back to it. This matters below, where
    // that upgrade is the only card in the deck.
    EXPECT_EQ(Run().cardsInDeck.at(0)->improves, The("Hayfork"));
    Tap("Reward/Continue");
    EXPECT_TRUE(player->Find("RogueLikeMenu/Map"));

    Choose("drowned_gold", 2);
    // The purse counts up, so the label is read once it has had time to reach the full sum of 10
    // to 20.
    player->Wait(2.2F);
    EXPECT_NEAR(Run().currentGold, 15, 5);
    EXPECT_EQ(player->At("GoldReward/Purse/Text").Get<Label>().Text(),
              std::to_string(Run().currentGold));

    // This option leads to a second question, and its answer ends the event.
    Choose("goose", 1);
    ChooseStagedOption(*player, 0);
    EXPECT_TRUE(player->Find("RogueLikeMenu/Map"));

    // Nothing may be given or taken: the deck stays the same, life stays at the 51 left by the
    // first event, and the map opens at once.
    const auto expectNoChange = [&](const char* event, int option) {
        const auto deck = Deck();
        Choose(event, option);
        EXPECT_EQ(Deck(), deck) << event << option;
        EXPECT_EQ(Life(), 51) << event << option;
        EXPECT_TRUE(player->Find("RogueLikeMenu/Map")) << event << option;
    };
    // The deck holds only the upgraded card, so there is nothing to improve and no life is
    // charged.
    expectNoChange("gentleman", 0);
    Run().cardsInDeck.clear();
    expectNoChange("witch", 2);
    Run().cardsInDeck = {The("Hayfork")};
    // With an empty pool the witch and the strongbox have no card to give. The Hayfork must then
    // stay in the deck and no life be taken.
    Run().allRogueLikeCardsDeck->startingCards.clear();
    for (const int option : {0, 1, 2}) expectNoChange("witch", option);
    expectNoChange("strongbox", 0);
}

// The monkey seldom wins a battle, and so seldom gets here.
TEST_F(GauntletPlaces, HastyTapsAlwaysEndOnTheMapAndNeverInDebt) {
    Random chance(1);
    // Of every five visits one goes to a reward, one to an event, one to a shop and two to a
    // campsite.
    for (int visit = 0; visit < 40; ++visit) {
        Run().currentGold = 120;
        // Life is set close to the maximum, so that campsites are met both hurt and in full
        // health, which lead to different screens.
        SetLife(chance.Range(58, 61));
        if (visit % 5 == 0) {
            // The loop below ends as soon as the map is found, so open screens are hidden first.
            GauntletOf(*player).HideAll();
            Run().ShowRewardChoices(RogueLikeRewardType::Normal);
        } else if (visit % 5 == 1) {
            const auto events = player->Service<Catalog>().All<RogueLikeEvent>();
            StageEvent(*player, chance.Pick(events)->uniqueID);
        } else {
            StagePoint(*player,
                       visit % 5 == 2 ? RogueLikePointType::Shop : RogueLikePointType::CampSite);
        }
        for (int taps = 0; !player->Find("RogueLikeMenu/Map"); ++taps) {
            // A screen without a way out would loop for ever; this limit turns it into a failure
            // that names the visit.
            ASSERT_LT(taps, 2000) << "a dead end on visit " << visit;
            const auto targets = Filtered(player->LiveTargets(), [](const Driver::Target& target) {
                // These two buttons are left out because they lead away from the place being
                // tried.
                return target.object->name != "OptionsButton" && target.object->name != "Retire";
            });
            if (!targets.empty()) player->Tap(chance.Pick(targets).point);
            // The short waits let taps fall in the middle of screen changes. While nothing can be
            // tapped, the loop only waits.
            player->Wait(chance.Range(0.0F, 0.2F));
            ASSERT_GE(Run().currentGold, 0);
        }
        // Notices left open are cleared, so that they do not cover the next visit.
        ReadNotices(*player);
        player->Wait(1);
    }
}

}  // namespace
}  // namespace tarnwick
