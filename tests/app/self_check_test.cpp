#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "engine/cards/hero.h"
#include "meta/hub/menu_system.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// The test mode checks the content when the main scene starts.
class SelfCheckTest : public PlayedGame {
protected:
    SelfCheckTest() {
        UseOwnContent();
        settings.switches.testMode = true;
    }

    std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }
};

TEST_F(SelfCheckTest, FindsNothingWrongWithTheShippedContent) {
    Start();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SelfCheckTest, ReportsEnglishThatDiffersFromTheCards) {
    content.Write("cards/neutral/test.yaml",
                  "- {uniqueID: Test Wisp, kind: Creature, name: Test Wisp, attack: 1, life: 1}");
    content.Write("translations/English/test.yaml", R"(
Hearth NewtCardName: Hearth Lizard
Hearth NewtCardDescription: Fireproof.
Test WispCardDescription: Glows.
)");
    Start();
    // The card's upgrades share its words, and so its faults.
    EXPECT_THAT(
        TakeErrors(),
        IsSupersetOf(
            {"Incorrect Card Name found: Hearth Newt Hearth Newt Hearth Newt != Hearth Lizard",
             "Incorrect Card Description found: Hearth Newt Hearth Newt Immune to Fire damage. != "
             "Fireproof.",
             "Missing Card Description found: Test Wisp Test Wisp - Glows."}));
}

// Only the names are checked in another language, whose texts need not match the English.
TEST_F(SelfCheckTest, InOtherLanguagesReportsOnlyTheCardsWithoutAName) {
    content.Write("cards/neutral/test.yaml",
                  "- {uniqueID: Test Wisp, kind: Creature, name: Test Wisp, attack: 1, life: 1}");
    content.Write("translations/English/test.yaml", "Hearth NewtCardName: Hearth Lizard");
    data.Write("preferences.json", R"({"language": 1})");
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre("Non Localized Card ID found: Test Wisp Test Wisp"));
}

// The loader refuses such content, so these faults are made after it has loaded.
TEST_F(SelfCheckTest, ReportsARewardThatTheCatalogueLacks) {
    Start();
    MenuSystem& hub = *player->Central().ms;
    Encounter& first = *hub.campaignMenu->questMenu->progress.allQuests.front()->battles.front();
    first.cardsRewarded.push_back(static_cast<Card*>(first.deck2->hero));
    hub.TestCards();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Cant find Card with ID: Quayside Bandit",
                            "Card not in all cards list: Quayside Bandit Quayside Bandit"));
}

}  // namespace
}  // namespace tarnwick
