/*
 * Reads battles and ready-made decks from content, and starts a battle from such a definition.
 * StartBattle first installs a campaign adjustment, if there is one, as gameSetupAction and then
 * hands the definition to the menus. MakeSetupEvent packs the decks and the balancing percentage
 * for the game's setup, and the getters look up translated texts under keys built from battleID.
 */
#include "engine/battle/battle_definition.h"

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/content/card_fields.h"
#include "platform/base/rounding.h"

namespace tarnwick {

// Changes a value by a percentage, rounding the change and not the sum: 7 at 30 percent gives 2.1,
// rounded to 2, so 9; 10 at -20 percent gives 8. The product is formed as an int and has to fit in
// one.
int Balanced(int value, int percentage) {
    return value + RoundToInt(static_cast<float>(value * percentage) / 100.0F);
}

void PreconDeck::Describe(Fields& fields) {
    fields("deckName", deckName);
    fields("text", description);
    fields("hero", hero);
    ReadCardList(fields, "startingCards", startingCards);
    ReadCardList(fields, "choiceOfCards1", choiceOfCards1);
    ReadCardList(fields, "choiceOfCards2", choiceOfCards2);
}

void BattleDefinition::Describe(Fields& fields) {
    fields("battleID", battleID);
    fields("name", battleName);
    fields("deck1", deck1);
    fields("deck2", deck2);
    ReadCardList<Creature>(fields, "cardsInPlay1", cardsInPlay1);
    ReadCardList<Creature>(fields, "cardsInPlay2", cardsInPlay2);
    ReadCardList<Skill>(fields, "skillsInPlay1", skillsInPlay1);
    ReadCardList<Skill>(fields, "skillsInPlay2", skillsInPlay2);
    ReadCardList<Sigil>(fields, "sigilsInPlay1", sigilsInPlay1);
    ReadCardList<Sigil>(fields, "sigilsInPlay2", sigilsInPlay2);
    fields("player1GoesFirst", player1GoesFirst);
    fields("shuffleDecks", shuffleDecks);
    fields("boardInt", boardInt);
    fields("roundToStartOn", roundToStartOn);
    fields("preMatchSummary", preMatchSummary);
    fields("postMatchSummary", postMatchSummary);
    fields("recommendedHeroLevel", recommendedHeroLevel);
    ReadCardList(fields, "prerequisiteCards", prerequisiteCards);
    ReadCardList(fields, "cardsRewarded", cardsRewarded);
    fields("xpRewarded", xpRewarded);
    fields("goldRewarded", goldRewarded);
    // A battle may leave a deck out, but a deck that is given has to name its hero.
    fields.Expect(
        "deck1", [this] { return !deck1 || deck1->hero; }, "needs a hero");
    fields.Expect(
        "deck2", [this] { return !deck2 || deck2->hero; }, "needs a hero");
}

void BattleDefinition::StartBattle() {
    if (GC().gameMode == GameMode::Campaign && !adjustments.empty()) {
        // Only the first adjustment is applied, and it is set before StartCardGame receives this
        // definition. Outside the campaign, gameSetupAction is left as it was.
        SetUpWith(*adjustments.front());
    }
    Menus().StartCardGame(*this);
    // Spaces become underscores, so a battleID of "Old Mill" logs "start_battle_Old_Mill".
    Menus().LogEvent("start_battle_" + ReplaceAll(battleID, " ", "_"));
}

void BattleDefinition::SetUpWith(BattleAdjustment& adjustment) {
    // Nothing is adjusted yet; the stored action does that when it is called with the enemy
    // player.
    gameSetupAction = [handle = Handle(&adjustment)](Player& enemy) {
        handle->InBattleAdjustment(enemy);
    };
}

SetupGameEvent BattleDefinition::MakeSetupEvent(int balancingPercentage) const {
    return {{}, *this, deck1, deck2, balancingPercentage};
}

std::string BattleDefinition::Translated(const char* keySuffix, const std::string& english) const {
    // With no English text in the definition the key is looked up alone, so that an empty string
    // is not passed along as the English wording.
    if (english.empty()) return Menus().GetLocalizedString(battleID + keySuffix);
    return Menus().GetLocalizedString(battleID + keySuffix, english);
}

std::string BattleDefinition::GetBattleName() const {
    return Translated("BattleName", battleName);
}

std::string BattleDefinition::GetPreMatchSummary() const {
    return Translated("BattleIntroSummary", preMatchSummary);
}

std::string BattleDefinition::GetPostMatchSummary() const {
    return Translated("BattleOutroSummary", postMatchSummary);
}

bool BattleDefinition::IsBattleAvailable() const {
    return Menus().IsBattleAvailable(*this);
}

}  // namespace tarnwick
