/*
 * Checks that the views keep up with the rules when a board overflows, a card changes zone or a
 * piece vanishes during its animation. Some tests call Player's methods directly, bypassing the
 * pointer, and then inspect the scene; others stop partway through an animation to see where
 * things are.
 */
#include "presentation/battle_screen.h"
#include "presentation/cards/card_on_board_canvas.h"

namespace tarnwick {
namespace {

using BattleViews = BattleScreen;

TEST_F(BattleViews, AnOverfullBoardStaysWithinReachOnTheNarrowestScreen) {
    const StagedSide side{.board = std::vector<std::string>(12, "wolf"),
                          .skills = std::vector<std::string>(5, "jab")};
    Begin(side, side);
    // Changed after the battle is laid out, so the views have to rearrange themselves.
    driver.GetScene().SetScreenSize({800, 600});
    driver.Step();
    driver.Wait(1);

    for (const Player* player : {&Me(), &Enemy()}) {
        for (const Card* card : player->cardsList) {
            // The middle of each card must hit that card, so no neighbour may cover it there.
            EXPECT_EQ(driver.Service<Pointer>().TargetAt(ViewOf(*card).ScreenPosition()),
                      &ViewOf(*card));
        }
    }
    EXPECT_EQ(driver.PointOn(driver.At("EndTurn")), driver.At("EndTurn").ScreenPosition());
}

TEST_F(BattleViews, ACardHasOneViewHoweverItChangesZone) {
    Begin({.deck = {"axe", "wolf", "wolf", "wolf", "giant"}});
    Card& axe = *Me().cardsInHand[0];

    Me().CastCard(axe, nullptr, /*pay=*/false);
    ASSERT_TRUE(battle->view.GetCardOnBoardCanvasForCard(&axe));
    Me().ReturnCardToHand(axe);
    // Also brings a card straight from the deck, which has to gain a view in the hand.
    Me().ReturnCardToHand(*Me().cardsInDeck[0]);
    driver.Wait(1);

    EXPECT_FALSE(driver.Find("COBC - Axe"));
    EXPECT_EQ(driver.At("Player1Hand").Children().size(), Me().cardsInHand.size());
}

TEST_F(BattleViews, ACastEffectWhosePieceIsGoneStaysWhereItIs) {
    Begin({.deck = {"wolf"}});
    Card& wolf = *Me().cardsInHand[0];

    DragTo(wolf, {0, 0});
    // Stops while the cast is still under way, so the wolf disappears before its effect has
    // finished.
    driver.Wait(0.9F);
    Me().DestroyCard(wolf);
    driver.Wait(1);

    EXPECT_EQ(driver.At("SummonCast").WorldPosition(), driver.At("CastSpot").WorldPosition());
}

TEST_F(BattleViews, AnAimedSpellFliesFromTheHandThoughTheRulesHaveTakenItOut) {
    Begin({.deck = {"dart"}});

    Aim(*Me().cardsInHand[0], Enemy().GetHero());
    // Polls for the flying card and stops as soon as it exists, so its position is read near the
    // start of the flight, down by the hand.
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Find("CastingCard") != nullptr; }, 1));

    EXPECT_LT(driver.At("CastingCard").WorldPosition().y, -100);
}

TEST_F(BattleViews, TheOpponentsCardIsHiddenUntilItIsPlayed) {
    Begin({}, {.deck = {"dart"}});
    EXPECT_EQ(CardViewOf(*Enemy().cardsInHand[0]).Panel().name, "CardBack");

    driver.Tap("EndTurn");
    // The opponent acts in its own time, hence the longer limit of 10 s.
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Find("CastingCard") != nullptr; }, 10));

    EXPECT_EQ(TextAt("CastingCard/Face/SpellFace/CardNameText"), "Dart");
}

}  // namespace
}  // namespace tarnwick
