#include "rig/content_checks.h"
#include "platform/base/text.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class ContentChecksTest : public PlayedGame {};

// The shipped content lacks nothing, so only the fixture's own card and effect show, and the
// tutorial's answer whose translation it takes out.
TEST_F(ContentChecksTest, NameWhatEachLanguageLacks) {
    UseOwnContent();
    content.Write("cards/neutral/test.yaml", R"(
- uniqueID: Test Wisp
  kind: Creature
  name: Test Wisp
  text: Cannot be burnt.
  attack: 1
  life: 1
  abilities:
    - ApplyCardEffectToSelf:
        triggerType: CreatureSummonedEvent
        cardEffect: {name: Test Ward, kind: DamageImmunityPermanent, text: No fire., damageType: Fire}
- {uniqueID: Test Moth, kind: Creature, name: Test Moth, attack: 1, life: 1}
)");
    // Empty: shown in English on purpose.
    content.Write("translations/Chinese/test.yaml", "Test MothCardName: ''");
    const std::string tutorial = content.Read("translations/Chinese/tutorial.yaml");
    content.Write("translations/Chinese/tutorial.yaml",
                  ReplaceAll(tutorial, "No, thanks.: 不用了，谢谢。\n", ""));
    Start();
    // The Traditional Chinese is built from the shipped Simplified, which lacks even the moth but
    // holds the answer.
    EXPECT_THAT(MissingTranslations(*player),
                ElementsAre("Chinese: No, thanks.", "Chinese: Test WardEffectDescription",
                            "Chinese: Test WispCardDescription", "Chinese: Test WispCardName",
                            "TraditionalChinese: Test MothCardName",
                            "TraditionalChinese: Test WardEffectDescription",
                            "TraditionalChinese: Test WispCardDescription",
                            "TraditionalChinese: Test WispCardName"));
}

// The moth is named by a quest's reward, and the newt by nothing; the newt's upgrade would be
// offered only for the Gauntlet's cards, among which the boar is not.
TEST_F(ContentChecksTest, NameTheCardsThatAPlayerCanNeverOwnOrMeet) {
    UseOwnContent();
    content.Write("cards/neutral/test.yaml", R"(
- {uniqueID: Test Moth, kind: Creature, name: Test Moth, attack: 1, life: 1}
- {uniqueID: Test Newt, kind: Creature, name: Test Newt, attack: 1, life: 1}
)");
    content.Write("upgrades/test.yaml",
                  "- {improves: Test Newt, attack: 2}\n"
                  "- {improves: Bristleback Boar, attack: 2}\n");
    const std::string quests = content.Read("campaign/quests/01-journey-to-the-inn.yaml");
    content.Write("campaign/quests/01-journey-to-the-inn.yaml",
                  ReplaceAll(quests, "cardsRewarded: [Bandit Cutpurse]",
                             "cardsRewarded: [Bandit Cutpurse, Test Moth]"));
    Start();
    EXPECT_THAT(UnreachableCards(*player),
                ElementsAre("Test Newt", "Test Newt+", "Bristleback Boar+"));
}

}  // namespace
}  // namespace tarnwick
