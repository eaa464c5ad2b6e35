/*
 * Builds the enemy's half of a battle. `Fill` empties what an earlier battle left behind, sets the
 * gold and the life by the kind of point, and hands on to one of two fillers. A common enemy is a
 * random deck topped up with common cards under one shared hero, while a boss brings a whole deck
 * and a hero of its own. The heroes are changed in place and not copied, so what is written to
 * them stays until something overwrites it.
 */
#include "gauntlet/map/gauntlet_enemies.h"

#include "campaign/jobs/job_board.h"
#include "engine/battle/battle_definition.h"
#include "engine/battle/game_control.h"
#include "engine/cards/hero.h"
#include "engine/cards/skill.h"
#include "gauntlet/map/season_map.h"
#include "platform/content/fields.h"
#include "platform/graphics/pictures.h"

namespace tarnwick {
namespace {

constexpr int kCommonCardsPerDeck = 14;
constexpr int kDifficultyPerSeason = 6;

// A skill starts in play and so never takes up a place in the deck. Both lists are only added to,
// which is why `Fill` clears them first.
void GiveToEnemy(BattleDefinition& battle, Card* card) {
    (Is<Skill>(card) ? battle.skillsInPlay2 : battle.deck2->startingCards).push_back(card);
}

}  // namespace

void GauntletEnemies::Describe(Fields& fields) {
    fields.Required("enemyCommonCards", enemyCommonCards);
    fields("rogueLikeEnemyStartingDecks", rogueLikeEnemyStartingDecks);
    fields("rogueLikeBossStartingDecks", rogueLikeBossStartingDecks);
    fields.Required("enemyHero", enemyHero);
    fields.Required("jobBoard", jobBoard);
    fields.Expect(
        "enemyCommonCards", [this] { return !enemyCommonCards->startingCards.empty(); },
        "needs at least one card");
    fields.Expect(
        "rogueLikeEnemyStartingDecks", [this] { return !rogueLikeEnemyStartingDecks.empty(); },
        "needs at least one deck");
    // `FillBoss` uses the boss's hero without testing it, so a deck without one must be refused
    // here.
    fields.Expect(
        "rogueLikeBossStartingDecks",
        [&bosses = rogueLikeBossStartingDecks] {
            return !bosses.empty() && std::ranges::all_of(bosses, &PreconDeck::hero);
        },
        "needs at least one deck, and a hero in each");
}

void GauntletEnemies::Fill(BattleDefinition& battle, const RogueLikePoint& point,
                           int seasonsCompleted, Random& random) const {
    battle.deck2->startingCards.clear();
    battle.cardsInPlay2.clear();
    battle.skillsInPlay2.clear();
    battle.sigilsInPlay2.clear();
    battle.gameSetupAction = nullptr;

    // `Range` leaves out its upper end, so one is added to let `most` come up too.
    const auto roll = [&](int least, int most) { return random.Range(least, most + 1); };
    // Column 4 after one completed season gives 4 + 6 = 10. A medium enemy then has 20 + 26 to 33
    // = 46 to 53 life, and an easy one 10 + 13 to 16 = 23 to 26.
    const int difficulty = point.col + kDifficultyPerSeason * seasonsCompleted;
    if (point.pointType == RogueLikePointType::BossEncounter) {
        battle.goldRewarded = roll(40, 60);
        FillBoss(battle, random);
    } else if (point.pointType == RogueLikePointType::MediumEncounter) {
        battle.goldRewarded = roll(20, 40);
        FillCommonEnemy(battle, 2 * difficulty + roll(26, 33), random);
    } else {
        battle.goldRewarded = roll(10, 20);
        FillCommonEnemy(battle, difficulty + roll(13, 16), random);
    }
}

void GauntletEnemies::FillCommonEnemy(BattleDefinition& battle, int life, Random& random) const {
    const PreconDeck& deck = *random.Pick(rogueLikeEnemyStartingDecks);
    for (Card* card : deck.startingCards) GiveToEnemy(battle, card);
    // These come on top of the chosen deck. A skill among them goes into play, so the deck itself
    // may grow by fewer than fourteen.
    for (int i = 0; i < kCommonCardsPerDeck; ++i) {
        GiveToEnemy(battle, random.Pick(enemyCommonCards->startingCards));
    }
    battle.deck2->hero = enemyHero;
    enemyHero->cardNameTranslated = !battle.GC().testMode;
    if (battle.GC().testMode) {
        enemyHero->cardName = deck.deckName;
    } else {
        enemyHero->cardName = random.Pick(jobBoard->enemyNames);
        enemyHero->sprite = random.Pick(jobBoard->enemySprites)->name;
    }
    enemyHero->race = {random.Pick(EnumValues<Race>())};
    enemyHero->initialLife = life;
    enemyHero->SetCurrentLife(life);
}

void GauntletEnemies::FillBoss(BattleDefinition& battle, Random& random) const {
    const PreconDeck& boss = *random.Pick(rogueLikeBossStartingDecks);
    for (Card* card : boss.startingCards) GiveToEnemy(battle, card);
    // For a boss, the deck's two choice lists serve as the cards and the sigils that are in play
    // from the start.
    battle.cardsInPlay2 = boss.choiceOfCards1;
    battle.sigilsInPlay2 = boss.choiceOfCards2;
    battle.deck2->hero = boss.hero;
    // The same hero object serves each time this boss is met, so the life left from an earlier
    // battle has to be reset.
    boss.hero->SetCurrentLife(boss.hero->initialLife);
    // Adjustments come last because they act on the filled battle; run earlier, their changes to
    // these lists would be overwritten.
    for (BattleAdjustment* adjustment : boss.adjustments) {
        adjustment->AdjustBattle(battle);
        battle.SetUpWith(*adjustment);
    }
}

}  // namespace tarnwick
