/*
 * Plays the tutorial by doing what its prompts ask and holds each prompt against an expected
 * course. Course lists the prompts in order, and Follow is called back at each one to compare the
 * words, the state of the game and what is visible on the screen. The remaining tests leave that
 * path: one restarts in the middle, the other declines the prompts with a second hero.
 */
#include "rig/play/tutorial.h"

#include "campaign/quests/quest_definition.h"
#include "campaign/quests/quest_progress.h"
#include "campaign/tutorial/tutorial_control.h"
#include "campaign/tutorial/tutorial_pointer.h"
#include "engine/battle/player.h"
#include "engine/cards/markers.h"
#include "meta/hero/hero_menu.h"
#include "platform/text/label.h"
#include "rig/play/battle.h"
#include "rig/play/campaign.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using testing::StartsWith;

/// A prompt by its first words, what it talks about, and what it takes for granted.
struct Lesson {
    // Compared as a prefix, so the rest of the prompt may change freely.
    std::string start;
    // Each of these must be found on the screen, with its centre outside the notice.
    std::vector<Sight> subjects = {};
    // Called when the prompt appears. The default suits a prompt that assumes nothing about the
    // game.
    std::function<bool()> isTrue = [] { return true; };
};

class TutorialTest : public PlayedGame {
protected:
    Player& Me() { return player->GC().GetPlayer1(); }
    Player& Enemy() { return player->GC().GetPlayer2(); }

    // Waits first because notices open with a delay. The result is empty when none is open, which
    // lets tests assert silence.
    std::string Notice() {
        player->Wait(1);
        const GameObject* text = player->Find("NotificationMenu/Panel/Text");
        return text ? text->Get<Label>().Text() : "";
    }

    // Only the centre of the subject has to be clear of the notice; an overlap at its edge passes.
    // If the subject cannot be located, the assertion leaves this helper before the area is used.
    void ExpectInView(Sight subject) {
        const auto area = player->At("Overlay/Tutorial").Get<TutorialSights>().Locate(subject);
        ASSERT_TRUE(area);
        const Rect panel = player->At("NotificationMenu/Panel").ScreenPlacement().Bounds();
        EXPECT_FALSE(panel.Contains(area->Center()));
    }

    // The conditions are stored as functions because they look at heroes, cards and battles that
    // do not exist yet when the list is built. They capture this, so the list must not outlive the
    // fixture.
    std::vector<Lesson> Course(HeroClass heroClass) {
        using enum Sight;
        std::vector<Lesson> course = {
            {"Welcome to Tarnwick Cards!\n"},
            {"Level up a class", {ClassButtons, LevelUpButton}},
            {"Each time you level up", {OfferedCards}},
            {"Your new skills",
             {SkillRow, SpareCard, DeckList},
             [this] { return !HeroOf(*player).cards.skillsEquipped.empty(); }},
            {"Good. Now",
             {DeckList, CloseButton},
             [this] { return HeroOf(*player).cards.FreeCopies().empty(); }},
            {"Here is the main map", {QuestButton}},
            {"The battle is on!",
             {Companion, EnemyHero},
             [this] { return Me().cardsInPlay.at(0)->uniqueID == "Caleb"; }},
            {"When you're being attacked"},
            {"Now play the Quarter staff", {WeaponInHand, OwnHero}},
            {"Now your hero can attack", {OwnHero, OwnWeapon, EnemyHero}},
            {"Heros and summons", {EndTurnButton}},
            {"You are looking a bit weary",
             {OwnHero, PotionInHand},
             [this] { return Me().GetHero().GetCurrentLife() < HeroOf(*player).GetHeroHP(); }},
            {"That feels better!", {WeaponInHand}, [this] { return !Me().currentWeapon; }},
            {"Each encounter rewards you", {RewardCard}},
            {"Tough fight!", {QuestButton}},
            {"These Bandit summons",
             {FirstGuard, LastGuard},
             [this] { return Enemy().cardsInPlay.back()->HasEffect<Guard>(); }},
            {"Remember your weapon", {OwnWeapon}},
            {"Now let's take a closer look", {OwnWeapon}},
            {"The number on the top left", {ZoomedCard, ManaPool}},
            {"The number on the left", {ZoomedCard}},
            {"The number on the right", {ZoomedCard}},
            {"You have covered the basics", {FirstGuard, LastGuard}},
            {"Don't forget to heal", {OwnHero}},
            {"You have used your Recuperate", {OwnSkill}},
            {"When a hero with armor", {EnemyHero}},
            {"You have earned enough", {HeroMenuButton}},
            {"Each time you have enough XP", {ClassButtons}},
            {"Now you can continue to explore"},
        };
        // Only the Warrior gets the lesson on Recuperate. It is found by the end of its expected
        // words, so rewording that entry would leave it in the course for the other classes.
        if (heroClass != HeroClass::Warrior) {
            std::erase_if(course,
                          [](const Lesson& one) { return one.start.ends_with("Recuperate"); });
        }
        return course;
    }

    // Starts the game, resizes the screen and follows the tutorial to its end, with one lesson
    // used up per prompt.
    void Follow(HeroClass heroClass, Vec2 screen) {
        Start();
        player->GetScene().SetScreenSize(screen);
        const std::vector<Lesson> course = Course(heroClass);
        std::size_t read = 0;
        FollowTutorial(*player, heroClass, [&](const std::string& prompt) {
            // Adds the prompt to any failure message from this callback.
            SCOPED_TRACE(prompt);
            // Steps on even when a later check fails, so one bad prompt does not shift the rest. A
            // prompt beyond the end of the course makes at() throw.
            const Lesson& lesson = course.at(read++);
            ASSERT_THAT(prompt, StartsWith(lesson.start));
            EXPECT_TRUE(lesson.isTrue());
            for (const Sight subject : lesson.subjects) ExpectInView(subject);
        });
        // Catches the opposite case, a tutorial that ends before the course does.
        EXPECT_EQ(read, course.size());
        EXPECT_TRUE(TutorialOf(*player).IsTutorialComplete());
        EXPECT_FALSE(player->Find("Tutorial/Arrow") || player->Find("Tutorial/Hand"));
    }
};

class TutorialCourseTest : public TutorialTest, public testing::WithParamInterface<HeroClass> {};

TEST_P(TutorialCourseTest, DoingWhatEachPromptSaysLeadsToTheNext) {
    // The class's number modulo 3 picks the width: 0 gives 1280, 1 gives 960, 2 gives 1680 and 3
    // gives 1280 again. Different screen shapes are covered without running each class on each of
    // them.
    constexpr float kWidths[] = {1280, 960, 1680};
    Follow(GetParam(), {kWidths[static_cast<int>(GetParam()) % 3], 720});
}

INSTANTIATE_TEST_SUITE_P(Classes, TutorialCourseTest, testing::ValuesIn(EnumValues<HeroClass>()),
                         [](const auto& test) { return NameOf(test.param); });

TEST_F(TutorialTest, ARestartTakesItUpWhereItWasLeft) {
    Start();
    BeginCampaign(*player);
    // Starting again makes the game read the campaign back from its save.
    Start();
    OpenMode(*player, "Campaign");
    player->Tap("Panel/Play");
    EXPECT_THAT(Notice(), StartsWith("Here is the main map"));
    DismissNotice(*player);
    // The prompts about levels and skills come before the main map in the course, so opening the
    // hero menu now must not bring them back.
    player->Tap("CampaignMenu/HeroMenuButton");
    EXPECT_EQ(Notice(), "");
    EXPECT_FALSE(player->Find("Tutorial/Arrow"));
}

TEST_F(TutorialTest, ASecondHeroMayDeclineThePromptsButIsStillConsoled) {
    Start();
    CreateFirstHero(*player, "Maren");
    Start();
    OpenMode(*player, "Campaign");
    player->Tap("Rows/Slot1");
    // The first answer is the one that declines, as the silence during the scenes below shows.
    player->Tap("ChoiceDialogueMenu/Panel/First");
    NameHero(*player, "Tobin");
    // Taps through the scenes, however many there are, and checks after each tap that no prompt
    // has appeared.
    while (player->Find("CutSceneControl")) {
        player->Tap("CutSceneControl");
        EXPECT_EQ(Notice(), "");
    }
    EXPECT_FALSE(player->Find("Tutorial/Arrow"));

    TakeClassLevel(*player, HeroClass::Mage);
    player->Tap("HeroMenu/Close");
    TravelTo(*player, *QuestsOf(*player).availableQuests.front()->battles.front());
    BeginEncounter(*player);
    // Passing at each turn loses the battle. The defeat is asserted because the consoling words
    // depend on it.
    ASSERT_FALSE(PlayBattle(*player, [](const Player&) { return Move::Pass(); }));
    EXPECT_THAT(Notice(), StartsWith("You are down but not out."));
}

}  // namespace
}  // namespace tarnwick
