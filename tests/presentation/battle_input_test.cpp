/*
 * Plays battles through simulated presses, drags and taps, and checks what the rules and the views
 * made of them. A test stages its battle with Begin, finds its cards through Me() and Enemy(), and
 * gestures at points taken from their current views. Waits let animations and pending moves
 * finish, so where a wait is left out, the next gesture deliberately arrives while the last is
 * still being carried out.
 */
#include "presentation/battle_screen.h"

namespace tarnwick {
namespace {

using BattleInput = BattleScreen;

TEST_F(BattleInput, ACardIsPlayedAboveTheDropLineAndSlidesBackBelowIt) {
    Begin({.deck = {"wolf"}});
    const Card& wolf = *Me().cardsInHand[0];

    // The two drops, at -61 and -59, lie on either side of the drop line.
    DragTo(wolf, {0, -61});
    driver.Wait(2);
    EXPECT_TRUE(Me().cardsInPlay.empty());
    EXPECT_LT(ViewOf(wolf).WorldPosition().y, -100);

    DragTo(wolf, {0, -59});
    driver.Wait(2);
    EXPECT_EQ(Count(Me().cardsInPlay), 1);
    EXPECT_EQ(ViewOf(wolf).name, "COBC - Wolf");
    // Begin gives 3 mana and the wolf costs 2.
    EXPECT_EQ(TextAt("Mana1/Text"), "1/3");
    EXPECT_TRUE(driver.Find("Log/Viewport/Content/CardCanvas"));
}

TEST_F(BattleInput, AimingLightsTheTargetsAndLandsOnlyOnOneOfThem) {
    Begin({.deck = {"wolf"}, .board = {"wolf"}}, {.board = {"wolf"}});
    const Creature& mine = *Me().cardsInPlay[0];
    const Creature& theirs = *Enemy().cardsInPlay[0];

    driver.Press(battle->PointOn(mine));
    // Pressed and moved without releasing, so the arrow and highlights can be examined in mid-aim.
    // The player's own hero is no target, and letting go there must do nothing.
    driver.MoveTo(battle->PointOn(Me().GetHero()));
    EXPECT_TRUE(driver.Find("Battle/Arrow"));
    EXPECT_TRUE(CardViewOf(theirs).targetHighlightEffect->IsActive());
    EXPECT_FALSE(CardViewOf(Me().GetHero()).targetHighlightEffect->IsActive());
    EXPECT_FALSE(CardViewOf(*Me().cardsInHand[0]).sourceHighlightEffect->IsActive());
    driver.Release();
    driver.Wait(2);
    EXPECT_FALSE(driver.Find("Battle/Arrow"));
    EXPECT_EQ(Me().GetHero().GetCurrentLife(), 30);

    const Vec2 home = ViewOf(mine).WorldPosition();
    Aim(mine, theirs);
    driver.Wait(2);
    // The wolf's 5 life less the attacker's 2 attack.
    EXPECT_EQ(CardViewOf(theirs).Panel().Get<Label>("LifeImage/Text").Text(), "3");
    EXPECT_LT(Distance(ViewOf(mine).WorldPosition(), home), 0.01F);
    EXPECT_FALSE(CardViewOf(mine).sourceHighlightEffect->IsActive());
}

TEST_F(BattleInput, NothingSlipsInBeforeAMoveIsPaidFor) {
    Begin({.deck = {"wolf", "wolf"}, .board = {"wolf"}});
    // A copy, because playing the first card takes it out of the player's list and would shift the
    // second index.
    const std::vector<Card*> hand = Me().cardsInHand;
    const Creature& attacker = *Me().cardsInPlay[0];

    // No wait separates these gestures, so the second card and the end of the turn arrive before
    // the first wolf is paid for. One wolf is played, leaving 3 - 2 = 1 mana, and the turn goes
    // on.
    DragTo(*hand[0], {0, 0});
    DragTo(*hand[1], {0, 0});
    driver.Tap("EndTurn");
    driver.Wait(3);
    EXPECT_EQ(Me().GetResourcesThisTurn(), 1);
    EXPECT_EQ(Count(Me().cardsInPlay), 2);
    ASSERT_TRUE(Me().isCurrentPlayer());

    // The repeated attack must not count: 30 - 2 = 28.
    Aim(attacker, Enemy().GetHero());
    Aim(attacker, Enemy().GetHero());
    driver.Wait(3);
    EXPECT_EQ(Enemy().GetHero().GetCurrentLife(), 28);

    EXPECT_TRUE(driver.Find("EndTurnGlow"));
    driver.Tap("EndTurn");
    EXPECT_FALSE(Me().isCurrentPlayer());
}

TEST_F(BattleInput, AGestureEndsWhenItsCardOrTheBattleIsTakenAway) {
    Begin({.deck = {"wolf", "dart"}});

    driver.Press(battle->PointOn(*Me().cardsInHand[0]));
    // The card leaves the hand while it is still held, so the rest of the gesture has no card to
    // act on.
    Me().DiscardCard(*Me().cardsInHand[0]);
    driver.MoveTo(battle->OnScreen({}));
    driver.Release();
    EXPECT_FALSE(driver.Find("CastArea"));

    driver.Wait(1);
    driver.Press(battle->PointOn(*Me().cardsInHand[0]));
    driver.MoveTo(battle->PointOn(Enemy().GetHero()));
    battle->gc.EndGame(/*p1win=*/false, /*surrendered=*/true);
    EXPECT_FALSE(driver.Find("Battle/Arrow"));
    driver.Release();
    // The defeat is still shown 3.7 s after the end, and the menu has come by 3.9 s.
    driver.Wait(3.7F);
    EXPECT_TRUE(driver.Find("Defeat"));
    driver.Wait(0.2F);
    EXPECT_EQ(battle->gc.GetGameState(), GameState::Menu);
}

TEST_F(BattleInput, OnlyTheOpenHandComplainsOfMissingMana) {
    Begin({.deck = {"giant"}});
    const Card& giant = *Me().cardsInHand[0];

    // The giant costs 9 and there are 3 mana, but a hand that is still closed gives no prompt. The
    // same drag a second later does.
    DragTo(giant, {0, 0});
    EXPECT_FALSE(driver.Find("NoManaPrompt"));
    driver.Wait(1);
    DragTo(giant, {0, 0});
    EXPECT_TRUE(driver.Find("NoManaPrompt"));
    driver.Wait(3.1F);
    EXPECT_FALSE(driver.Find("NoManaPrompt"));
}

TEST_F(BattleInput, ASurrenderLeavesNothingFrozenOnTheScreen) {
    Begin({.deck = {"giant", "wolf"}});
    const Card& giant = *Me().cardsInHand[0];
    // Opens the hand, so that the drag below brings up the prompt.
    Tap(giant);
    DragTo(giant, {0, 0});
    DragTo(*Me().cardsInHand[1], {0, 0});
    driver.Tap("OptionsButton");
    // Confirms that the prompt, the cast and the shrunken mana display are all there at the moment
    // of surrender; otherwise the checks afterwards would prove nothing.
    ASSERT_TRUE(driver.Find("NoManaPrompt") && driver.Find("CastingCard"));
    ASSERT_LT(driver.At("Mana1").scale.x, 1);

    driver.Tap("Buttons/Surrender");

    EXPECT_FALSE(driver.Find("NoManaPrompt"));
    EXPECT_FALSE(driver.Find("CastingCard"));
    EXPECT_EQ(driver.At("Mana1").scale.x, 1);
}

TEST_F(BattleInput, TheDelayZoneTakesOneCardFromTheHandAndShowsItsFaceOnlyZoomed) {
    Begin({.deck = {"dart", "wolf"}, .board = {"wolf"}}, {}, GameMode::Roguelike);
    const Vec2 zone = driver.At("Player1DelayZone").WorldPosition();
    const std::vector<Card*> hand = Me().cardsInHand;

    // The board holds Creature pointers and the hand Card pointers, so the cast gives the list one
    // type. The card on the board is refused, the first from the hand is taken, and the next finds
    // the zone full.
    for (const Card* card : {static_cast<Card*>(Me().cardsInPlay[0]), hand[0], hand[1]}) {
        DragTo(*card, zone);
        driver.Wait(2);
    }
    EXPECT_EQ(Me().delayedCard, hand[0]);
    EXPECT_EQ(Me().cardsInHand, std::vector{hand[1]});
    EXPECT_EQ(CardViewOf(*hand[0]).Panel().name, "CardBack");

    Tap(*hand[0]);
    EXPECT_EQ(TextAt("ExpandedCard/Face/SpellFace/CardNameText"), "Dart");
}

TEST_F(BattleInput, TapsOpenTheHandAndZoomWhatThePlayerMaySee) {
    Begin({.deck = {"wolf"}}, {.deck = {"wolf"}, .board = {"giant"}});
    Card& wolf = *Me().cardsInHand[0];

    Tap(*Enemy().cardsInHand[0]);
    EXPECT_EQ(Zoomed(), nullptr);
    // The first tap opens the hand and the second zooms the card.
    Tap(wolf);
    EXPECT_FALSE(battle->view.player1SmallHand);
    EXPECT_EQ(Zoomed(), nullptr);
    Tap(wolf);
    EXPECT_EQ(Zoomed(), &wolf);
    EXPECT_FALSE(driver.Find("EffectsPanel"));

    // The zoomed card lies above the drop line, and must not be played by the tap that closes it.
    driver.Tap("Zoom/ExpandedCard");
    driver.Wait(2);
    EXPECT_EQ(Zoomed(), nullptr);
    EXPECT_TRUE(Me().cardsInPlay.empty());

    // With damage taken, the 9 in the panel can be told apart as the maximum and not the life that
    // is left.
    Enemy().cardsInPlay[0]->TakeDamageFrom(nullptr, 1, DamageType::Fire);
    Tap(*Enemy().cardsInPlay[0]);
    EXPECT_TRUE(battle->view.player1SmallHand);
    EXPECT_EQ(TextAt("EffectsPanel/Text"), "Attack Damage: 9\nMax Life: 9\nCurrent Effects:\n\n");
    driver.Tap(battle->OnScreen({250, -110}));
    EXPECT_EQ(Zoomed(), nullptr);
}

TEST_F(BattleInput, AfterTheBattleOnlyTheLogOpensCardsAndOnlyTheBackgroundClosesThem) {
    Begin({.deck = {"wolf"}}, {.board = {"giant"}});
    Card& wolf = *Me().cardsInHand[0];
    DragTo(wolf, {0, 0});
    driver.Wait(1.5F);
    battle->gc.EndGame(/*p1win=*/true, /*surrendered=*/false);

    driver.Tap(battle->PointOn(*Enemy().cardsInPlay[0]));
    EXPECT_EQ(Zoomed(), nullptr);
    driver.Tap(driver.At("Log/Viewport/Content/CardCanvas"));
    driver.Wait(0.2F);
    EXPECT_EQ(Zoomed(), &wolf);
    // During the battle this same tap closes the zoom.
    driver.Tap("Zoom/ExpandedCard");
    EXPECT_EQ(Zoomed(), &wolf);
    driver.Tap(battle->OnScreen({250, -110}));
    EXPECT_EQ(Zoomed(), nullptr);
}

}  // namespace
}  // namespace tarnwick
