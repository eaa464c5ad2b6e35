/*
 * Checks how cards look on screen: where they lie, how their text is marked up, and what their
 * badges, ribbons and log entries show. The layout and text tests call plain functions with tables
 * of input and result. The others use the BattleScreen fixture: they change a live card or clone a
 * template under the Overlay, then read the labels back from the view's panel.
 */
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/screens/template.h"
#include "presentation/battle_screen.h"
#include "presentation/cards/card_on_board_canvas.h"
#include "presentation/cards/card_slot_panel.h"
#include "presentation/cards/layout.h"
#include "presentation/cards/rules_text.h"

namespace tarnwick {
namespace {

// Cards in a row lie 50 apart until they no longer fit: ten in a width of 350 get 35 each, so the
// first is at 35 * 4.5 = 157.5 and the scale falls to 0.8 * 35 / 50 = 0.56. The last flag mirrors
// a row, and in a fan it flips the height and the tilt.
TEST(Layout, FansAndRows) {
    const std::pair<Pose, Pose> cases[] = {
        {PoseInFan(0, 1, false, true), {{40, 0}, 0, 0.9F}},
        {PoseInFan(0, 2, false, true), {{40, -5}, -5, 0.9F}},
        {PoseInFan(1, 2, false, true), {{-40, -5}, 5, 0.9F}},
        {PoseInFan(0, 2, false, false), {{40, 5}, 5, 0.9F}},
        {PoseInFan(4, 9, true, true), {{210.0F / 9 / 3 / 2, 0}, 0, 0.3F}},
        {PoseInRow(0, 3, 350, true), {{50, 0}, 0, 0.8F}},
        {PoseInRow(0, 3, 350, false), {{-50, 0}, 0, 0.8F}},
        {PoseInRow(6, 7, 350, true), {{-150, 0}, 0, 0.8F}},
        {PoseInRow(0, 10, 350, true), {{157.5F, 0}, 0, 0.56F}},
    };
    for (const auto& [actual, expected] : cases) {
        SCOPED_TRACE(expected.position.x);
        EXPECT_LT(Distance(actual.position, expected.position), 0.001F);
        EXPECT_NEAR(actual.rotation, expected.rotation, 0.001F);
        EXPECT_NEAR(actual.scale, expected.scale, 0.001F);
    }
}

// A keyword counts only as a whole word, so Guardian stays plain and Stunned is marked in full
// although Stun is a keyword too. Chinese puts no spaces between words, so 守卫 is found inside a
// run. A sign is marked only with a digit after it.
TEST(RulesText, SetsOffNumbersAndWholeKeywords) {
    const std::pair<std::string, std::string> cases[] = {
        {"Deal 12 damage, 50% of the time.", "Deal [12] damage, [50%] of the time."},
        {"+1/+3 and Guard. Costs -1/turn", "[+1/+3] and [Guard]. Costs [-1]/turn"},
        {"Stunned, Stun, Guardian, counter-attack +",
         "[Stunned], [Stun], Guardian, counter-attack +"},
        {"获得守卫和3点", "获得[守卫]和[3]点"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string marked = Emphasised(text, {"Guard", "Stun", "Stunned", "守卫"});
        // Brackets replace the markup to keep the expected texts readable.
        EXPECT_EQ(ReplaceAll(ReplaceAll(marked, "<b><color=keyword>", "["), "</color></b>", "]"),
                  expected);
    }
}

using CardViews = BattleScreen;

TEST_F(CardViews, LiveNumbersAreColouredAgainstThePrintedOnes) {
    Begin({.deck = {"wolf"}});
    auto& wolf = *As<Creature>(Me().cardsInHand[0]);
    auto& view = ViewOf(wolf).Get<CardCanvas>();
    const auto shown = [&](const std::string& badge) {
        Label& label = view.Panel().Get<Label>(badge + "/Text");
        return std::pair(label.Text(), label.color);
    };
    const auto in = [&](std::string text, const char* color) {
        return std::pair(text, driver.Service<Theme>().ColorOf(color));
    };

    // The test asks for no redraw here, so the view must follow its card. Green is a change for
    // the better, red for the worse: a cost of 1 against the printed 2 is green, a life of 4
    // against 5 is red.
    wolf.SetModifiedManaCost(1);
    wolf.AddAttack(2);
    wolf.SetCurrentLife(4);
    EXPECT_EQ(shown("ManaImage"), in("1", "green"));
    EXPECT_EQ(shown("AttackImage"), in("4", "green"));
    EXPECT_EQ(shown("LifeImage"), in("4", "red"));

    // The wolf keeps its changed values, but a menu view shows the printed ones.
    view.RenderMenuCard(wolf);
    EXPECT_EQ(shown("ManaImage"), in("2", "white"));
    EXPECT_EQ(shown("LifeImage"), in("5", "white"));
}

TEST_F(CardViews, TheLogDoesNotBalanceAFallenEnemyASecondTime) {
    // Set before Begin, which sets up the campaign battle; 36 is the hero's life with the
    // percentage applied once.
    driver.Central().ms->heroMenu->balancingPercentage = 20;
    Begin({}, {}, GameMode::Campaign);

    Enemy().DestroyCard(Enemy().GetHero());

    const auto& entry = driver.At("Log/Viewport/Content").Children().back()->Get<CardCanvas>();
    EXPECT_EQ(entry.Panel().Get<Label>("LifeImage/Text").Text(), "36");
}

TEST_F(CardViews, CountersThatNeverRunOutShowAStarAndASpentSigilKeepsItsLastNumber) {
    Begin({.skills = {"jab"}, .sigils = {"ward"}});
    Skill& jab = *Me().skills[0];
    Sigil& ward = *Me().sigilsInPlay[0];
    auto& face = battle->view.cardCanvasPrefab->Clone<CardCanvas>(driver.At("Overlay"));
    // Drawn now, while the sigil still has turns left, so that the last render has an old number
    // to replace.
    face.RenderCard(ward);
    const auto badge = [](const CardView& view, const char* name) {
        const GameObject& shown = view.Panel().At(name);
        return std::pair(shown.IsActive(), shown.Get<Label>("Text").Text());
    };
    const auto onPiece = [&](const Card& card, const char* name) {
        return badge(CardViewOf(card), name);
    };
    using Shown = std::pair<bool, std::string>;

    jab.SetUsesRemaining(-1);
    EXPECT_EQ(onPiece(jab, "UsesImage"), Shown(false, "*"));

    ward.SetTurnsRemamining(1);
    EXPECT_EQ(onPiece(ward, "DurationImage"), Shown(true, "1"));
    ward.SetTurnsRemamining(0);
    EXPECT_EQ(onPiece(ward, "DurationImage"), Shown(true, "1"));
    // The piece in play only hides its badge and leaves the old 1 in the label; the star is
    // written when the face renders the sigil afresh.
    ward.SetTurnsRemamining(-1);
    EXPECT_EQ(onPiece(ward, "DurationImage"), Shown(false, "1"));
    face.RenderCard(ward);
    EXPECT_EQ(badge(face, "DurationImage"), Shown(false, "*"));
}

// The ribbon names a card's tags with its kind, as the texts of cards do, and a weapon's type line
// names its family; a view that shows an untagged card of the same kind next has its kind alone.
TEST_F(CardViews, AFaceShowsTheTagsAndTheWeaponFamilyThatTextsSpeakOf) {
    const auto& catalog = driver.Service<Catalog>();
    auto& face = catalog.Find<Template>("CardCanvas")->Clone<CardCanvas>(driver.At("Overlay"));
    const auto shown = [&](const char* card) {
        face.RenderMenuCard(*catalog.Find<Card>(card));
        return std::pair(face.Panel().Get<Label>("KindText").Text(),
                         face.Panel().Get<Label>("TypeText").Text());
    };
    using Shown = std::pair<std::string, std::string>;

    EXPECT_EQ(shown("stars"), Shown("NINJA WEAPON", "Throwing Knives - Ranged Piercing"));
    EXPECT_EQ(shown("axe"), Shown("WEAPON", "Melee Piercing"));
    driver.Service<Localisation>().SetLanguage(SupportedLanguages::Chinese);
    EXPECT_EQ(shown("stars"), Shown("忍者武器", "飞刀 - 远程 穿刺"));
}

struct RowListener : BaseGameSystem {
    std::string heard;

    void OnCreate() override {
        Listen<&RowListener::OnTap>();
        Listen<&RowListener::OnDoubleTap>();
    }
    void OnTap(const PlayerClickedOnCardEvent& /*tap*/) { heard += "tap "; }
    void OnDoubleTap(const PlayerClickedCardSlotEvent& /*tap*/) { heard += "double "; }
};

TEST_F(CardViews, ARowTellsTapsFromDoubleTaps) {
    const auto& catalog = driver.Service<Catalog>();
    auto& row = catalog.Find<Template>("CardSlotPanel")->Clone<CardSlotPanel>(driver.At("Overlay"));
    const auto& listener = row.Object().AddComponent<RowListener>();
    row.RenderCard(*catalog.Find<Card>("wolf"), 2);

    for (const float pause : {0.1F, 0.5F, 0.2F, 0.8F}) {
        driver.Wait(pause);
        driver.Tap(row.Object());
    }

    EXPECT_EQ(listener.heard, "tap double tap tap ");
}

}  // namespace
}  // namespace tarnwick
