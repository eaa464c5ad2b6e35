/*
 * Starts the game in test mode and compares the messages left in the error log with those
 * expected. Faults that the loader lets through are written as content before Start, so the check
 * at start-up meets them. The others are put into the loaded objects afterwards and found by
 * calling TestCards again. Taking the errors also empties the log, so one test can start or check
 * more than once without seeing old messages.
 */
#include <fmt/core.h>

#include "campaign/quests/encounter.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "engine/cards/hero.h"
#include "engine/content/rules_loader.h"
#include "meta/hub/menu_system.h"
#include "scripts/scripts.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// The test mode checks the content when the main scene starts.
class SelfCheckTest : public PlayedGame {
protected:
    // Set here so that the test mode and the test's own content are in force before a test body
    // writes files or calls Start.
    SelfCheckTest() {
        UseOwnContent();
        settings.switches.testMode = true;
    }

    // Leaves the list empty behind it, so the next call returns only what was logged in between.
    std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }
};

TEST_F(SelfCheckTest, FindsNothingWrongWithTheShippedContentInAnyLanguage) {
    for (const SupportedLanguages language : EnumValues<SupportedLanguages>()) {
        // The doubled braces are literal ones to fmt: for language 1 the file reads {"language":
        // 1}.
        data.Write("preferences.json", fmt::format(R"({{"language": {}}})", int(language)));
        Start();
        // Without this, a setting that was ignored would let the loop check one language over and
        // over and still pass.
        EXPECT_EQ(player->Service<Localisation>().Language(), language);
        EXPECT_THAT(TakeErrors(), IsEmpty()) << NameOf(language);
    }
}

TEST_F(SelfCheckTest, ReportsEnglishThatDiffersFromTheCards) {
    // The card has no text of its own, so the description given for it below has nothing to match
    // and is reported as missing.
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
    // The wrong English name stays in to show that it brings no message here; only Test Wisp,
    // which has no name in language 1, does.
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
    // The enemy's hero is a Card by type, but the check does not find it among the cards. One such
    // reward gives two messages, one for the ID and one for the card.
    first.cardsRewarded.push_back(static_cast<Card*>(first.deck2->hero));
    hub.TestCards();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Cant find Card with ID: Quayside Bandit",
                            "Card not in all cards list: Quayside Bandit Quayside Bandit"));
}

TEST_F(SelfCheckTest, ReportsEachPairOfCardsThatShareAnIdentifierBothWays) {
    Start();
    // A second catalogue can hold another object with an identifier that the game's own catalogue
    // already uses.
    Catalog elsewhere;
    const RuleClasses classes = AllRuleClasses();
    RulesLoader loader(player->GetScene(), elsewhere, classes);
    // Name and text repeat those of the real Hearth Newt, so that no message about wording joins
    // the duplicates that are matched exactly below.
    const Node twin = Node::Parse(
        "{uniqueID: Hearth Newt, kind: Creature, name: Hearth Newt, text: Immune to Fire damage., "
        "attack: 1, life: 2, abilities: [ApplyCardEffectToSelf: {triggerType: "
        "CreatureSummonedEvent,"
        " cardEffect: {kind: DamageImmunityPermanent, damageType: Fire}}]}",
        "twin.yaml");
    loader.AddCard(twin);
    elsewhere.FinishLoading();
    MenuSystem& hub = *player->Central().ms;
    Encounter& first = *hub.campaignMenu->questMenu->progress.allQuests.front()->battles.front();
    // Being in an encounter's deck is what brings the twin before the check.
    first.deck2->startingCards.push_back(elsewhere.Find<Card>("Hearth Newt"));
    hub.TestCards();
    // Each of the two cards is reported against the other, and as both have the same names the two
    // messages are equal.
    const std::string pair = "Duplicate Card ID found: Hearth Newt Hearth Newt Hearth Newt";
    EXPECT_THAT(TakeErrors(), ElementsAre(pair, pair));
}

}  // namespace
}  // namespace tarnwick
