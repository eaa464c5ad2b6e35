#include "rig/content_texts.h"
#include "support/played_game.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class TranslationsTest : public PlayedGame {};

// The shipped content lacks nothing, so only the fixture's own card and effect show.
TEST_F(TranslationsTest, TheCheckNamesWhatEachLanguageLacks) {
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
    Start();
    // The Traditional Chinese is built from the shipped Simplified, which lacks even the moth.
    EXPECT_THAT(
        MissingTranslations(*player),
        ElementsAre("Chinese: Test WardEffectDescription", "Chinese: Test WispCardDescription",
                    "Chinese: Test WispCardName", "TraditionalChinese: Test MothCardName",
                    "TraditionalChinese: Test WardEffectDescription",
                    "TraditionalChinese: Test WispCardDescription",
                    "TraditionalChinese: Test WispCardName"));
}

}  // namespace
}  // namespace tarnwick
