/*
 * Checks how a hero grows, from experience to levels, through the choice of cards, to the save and
 * the strength of enemies. Most tests work on the hero menu of a freshly created hero and take
 * levels through the screens, while one drives the level-up logic directly. What must last is
 * checked after a reload from the first slot.
 */
#include "rig/play/hero.h"

#include "engine/battle/battle_definition.h"
#include "engine/cards/hero.h"
#include "engine/cards/skill.h"
#include "meta/hero/hero_menu.h"
#include "meta/hero/level_up.h"
#include "meta/saving/save_control.h"
#include "platform/base/text.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "presentation/cards/expanded_card_canvas.h"
#include "rig/play/menus.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HeroTest : public PlayedGame {
protected:
    void SetUp() override {
        Start();
        CreateFirstHero(*player, "Maren");
    }

    HeroMenu& Own() { return HeroOf(*player); }
    bool CanLevelUp() { return player->At("Level/LevelUp").Get<Button>().IsInteractable(); }

    // Restarts the game and loads the slot, so only what was saved is seen afterwards.
    void Reload() {
        Start();
        player->Central().sc->LoadSlot(0);
    }
};

TEST_F(HeroTest, ExperienceEarnsLevelsUpToTheEighth) {
    // The values sit on both sides of a threshold: 299 is still level 1 and 300 is level 2, 33999
    // is level 7 and 34000 level 8. Any amount beyond that stays at 8.
    for (const auto& [xp, level] :
         {std::pair{0, 1}, {299, 1}, {300, 2}, {33999, 7}, {34000, 8}, {900000, 8}}) {
        Own().heroSavedProgress->xp = xp;
        EXPECT_EQ(Own().GetTotalLevelFromXP(), level) << xp;
    }
    EXPECT_EQ(Own().XPForNextLevel(), 0);

    Own().heroSavedProgress->xp = 35000;
    // The class levels add up to 3 + 2 + 3 = 8, all that 35000 experience allows, so no level is
    // waiting.
    Own().heroSavedProgress->classLevels = {3, 2, 0, 0, 0, 0, 3};
    EXPECT_EQ(Own().GetHeroHP(), 22 + 10 + 18);
    // 35000 lies 1000 past the 34000 that level 8 takes. The next step is still given as 14000
    // here, although the level no longer rises.
    EXPECT_EQ(Own().XPPastCurrentLevel(), 1000);
    EXPECT_EQ(Own().XPForNextLevel(), 14000);
    EXPECT_FALSE(Own().IsLevelWaiting());
}

TEST_F(HeroTest, ALevelGrantsItsPicksAndItsCardsAndACancelledOneNothing) {
    const LevelRewards& rewards =
        ClassDefinition::Of(player->GetScene(), HeroClass::Warrior).cardChoices[0];
    // The expected list is built before levelling, in the order in which cards are granted: those
    // already owned, the two picks, then the fixed cards. The comparison after the reload is
    // sensitive to that order.
    std::vector<std::string> owned = IDsOf(Own().cards.cardsOwned);
    const std::string picked = rewards.choiceOfCards1[1]->uniqueID;
    owned.insert(owned.end(), {picked, rewards.choiceOfCards2[1]->uniqueID});
    for (const Card* card : rewards.startingCards) owned.push_back(card->uniqueID);

    player->Tap("Level/LevelUp");
    player->Wait(2);
    DismissNotice(*player);
    EXPECT_FALSE(player->At("CardChoice/Confirm").Get<Button>().IsInteractable());
    player->Tap("CardChoice/Cards/First");
    player->Tap("CardChoice/Confirm");
    // The first pick is already confirmed when the level is cancelled, so it must be dropped along
    // with the level. Life stays at 0 because no class level was taken.
    player->Tap("CardChoice/Cancel");
    EXPECT_EQ(Own().GetHeroHP(), 0);

    // Offer 1 is the same index as the picks expected above.
    TakeClassLevel(*player, HeroClass::Warrior, /*offer=*/1);
    EXPECT_FALSE(player->Find("HeroMenu/Character"));
    EXPECT_THAT(data.Read("analytics-engine.log"), HasSubstr("leveling_Warrior\n"));
    EXPECT_THAT(data.Read("analytics-engine.log"),
                HasSubstr("level_up_card_" + ReplaceAll(picked, " ", "_")));
    player->Tap("Tabs/Hero");
    EXPECT_FALSE(CanLevelUp());

    Reload();
    EXPECT_EQ(IDsOf(Own().cards.cardsOwned), owned);
    EXPECT_THAT(IDsOf(Own().cards.skillsEquipped), ElementsAre("Skill Recuperate"));
    EXPECT_THAT(IDsOf(Own().cards.FreeCopies()), ElementsAre("Minor Healing Potion"));
    EXPECT_EQ(Own().GetHeroDeck().startingCards, Own().cards.cardsInDeck);
    EXPECT_EQ(Own().GetHeroCard().initialLife, 10);
}

TEST_F(HeroTest, AnAdvancedClassAsksOnlyBeforeItsFirstLevel) {
    // 300 experience makes level 2, enough for both Monk levels taken here.
    Own().AddXP(300);
    player->Tap("Classes/Monk");
    player->Tap("Level/LevelUp");
    player->Tap("ConfirmDialogueMenu/Panel/Cancel");
    EXPECT_FALSE(player->Find("CardChoice"));

    TakeClassLevel(*player, HeroClass::Monk);
    player->Tap("Tabs/Hero");
    player->Tap("Classes/Monk");
    player->Tap("Level/LevelUp");
    EXPECT_TRUE(player->Find("CardChoice"));
}

TEST_F(HeroTest, AClassEndsAtLevelEightWithThreeSkillsEquipped) {
    Own().AddXP(34000);
    for (int level = 0; level < HeroSavedProgress::kMaxLevel; ++level) {
        TakeClassLevel(*player, HeroClass::Warrior);
        // Taking a level leaves the hero screen, so each round has to return to it.
        player->Tap("Tabs/Hero");
    }
    EXPECT_FALSE(CanLevelUp());
    EXPECT_FALSE(player->Find("Level/FirstOffer"));
    EXPECT_EQ(Count(Own().cards.skillsEquipped), 3);
    // Only three skills can be equipped. Further ones wait among the free copies and must not slip
    // into the deck.
    EXPECT_TRUE(std::ranges::any_of(Own().cards.FreeCopies(), Is<Skill, Card>));
    EXPECT_TRUE(std::ranges::none_of(Own().cards.cardsInDeck, Is<Skill, Card>));
}

TEST_F(HeroTest, ALevelUpSkipsEmptyStepsAndTakesOnlyWhatIsOnOffer) {
    const std::vector<Card*>& cards = Own().allPlayerCardsDeck->startingCards;
    const std::vector<Card*> granted(cards.begin() + 1, cards.begin() + 8);
    // The first choice is left empty and must be skipped. The second offers only card 0, and cards
    // 1 to 7 are granted.
    LevelUp levelUp({.choiceOfCards2 = {cards[0]}, .startingCards = granted});

    std::vector<int> stepSizes;
    while (!levelUp.IsFinished()) {
        // Card 1 is not on offer in the first step, so selecting it there must change nothing.
        // Card 0 still comes first in the chosen cards.
        levelUp.MakeCardSelection(*cards[1]);
        stepSizes.push_back(Count(levelUp.SelectedLevelCards()));
        ASSERT_THAT(levelUp.SelectedLevelCards(), testing::Not(IsEmpty()));
        levelUp.ConfirmCardSelection();
    }
    // One card for the choice, then the seven granted cards in steps of 3, 3 and 1.
    EXPECT_THAT(stepSizes, ElementsAre(1, 3, 3, 1));
    EXPECT_EQ(levelUp.ChosenCards(), std::vector(cards.begin(), cards.begin() + 8));
}

TEST_F(HeroTest, BalancingFollowsResultsWithinItsLimitsAndShowsOnEnemiesAlone) {
    struct Case {
        int before;
        bool hardMode;
        bool won;
        int after;
    };
    // A win adds 5 and a loss takes 10, held at 25 and -25: 22 becomes 25 rather than 27, and -20
    // becomes -25 rather than -30. In hard mode a loss leaves 35 as it is.
    for (const Case& step : {Case{0, false, true, 5}, Case{22, false, true, 25},
                             Case{5, false, false, -5}, Case{-20, false, false, -25},
                             // A win below the lower limit climbs by its own step, and no further.
                             Case{-40, false, true, -35}, Case{35, true, false, 35}}) {
        Own().balancingPercentage = step.before;
        Own().hardMode = step.hardMode;
        Own().AdjustBalancing(step.won);
        EXPECT_EQ(Own().balancingPercentage, step.after) << step.before;
    }

    const auto shownLife = [&](Hero& hero) {
        Own().ShowExpandedCard(hero);
        return Own().expandedCard->Panel().Get<Label>("LifeImage/Text").Text();
    };
    TakeClassLevel(*player, HeroClass::Warrior);
    Hero& enemy = *player->Service<Catalog>().Find<Hero>("Red Harrow");
    enemy.initialLife = 30;
    // The last case above left the balancing at 35, so 30 life becomes 40.5 and is shown as 40.
    // The hero's own card keeps its 10.
    EXPECT_EQ(shownLife(enemy), "40");
    EXPECT_EQ(shownLife(Own().GetHeroCard()), "10");

    OpenOptions(*player);
    player->Tap("Buttons/ResetDifficulty");
    // The reload shows that the reset was saved and not just applied.
    Reload();
    EXPECT_EQ(Own().balancingPercentage, 0);
}

}  // namespace
}  // namespace tarnwick
