/*
 * Rolls the bounty jobs from a table of tiers, a card pool and lists of names, pictures and loot.
 * `AddJobBoard` loads the battles and then the board, whose `Describe` links them and checks the
 * lists that the rolls pick from. From then on `GenerateNewJobs` overwrites those same battles
 * tier by tier: first the cards, then the enemy, then its life and the rewards, with the scene's
 * `random` behind each choice. `LootChance` serves both the roll for a reward card and callers
 * that show the odds.
 */
#include "campaign/jobs/job_board.h"

#include <array>

#include "engine/cards/hero.h"
#include "engine/cards/skill.h"
#include "engine/content/card_fields.h"
#include "engine/content/rules_loader.h"
#include "meta/shared/authored_entries.h"
#include "platform/base/rounding.h"
#include "platform/graphics/pictures.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

/// Both ends are included.
struct Span {
    int least;
    int most;

    // `Range` leaves out its upper end, hence the + 1: {5, 10} can give 10.
    int Roll(Random& random) const { return random.Range(least, most + 1); }
};

struct Tier {
    std::string_view label;
    Span life;
    int lifePerLevel;
    Span gold;
    /// Rolled, and `xpPerLevel` added for each level; but it never falls below `leastXP`.
    Span xp;
    // The first two rows leave this and `leastXP` at 0, so their XP does not grow with the hero.
    int xpPerLevel = 0;
    int leastXP = 0;
};

// clang-format off
constexpr std::array<Tier, JobBoard::kTiers> kTierTable = {{
    // label        life     per level  gold       xp     per level  least
    {"(Mild)",      {15, 20},   1,      {5, 10},   {10, 20}},
    {"(Mean)",      {30, 45},   1,      {10, 20},  {20, 40}},
    {"(Dangerous)", {45, 60},   2,      {20, 40},  {-10, 10}, 15,    40},
    {"(Elite)",     {60, 80},   3,      {40, 60},  {-10, 10}, 20,    80},
    {"(Nightmare)", {120, 160}, 3,      {81, 108}, {-10, 10}, 26,    130},
}};
// clang-format on

/// A part of an enemy's deck.
struct Band {
    int cards;
    Span cost;
    int fromTier;
};

// Tier 0 gets 18 cards, tier 1 adds the four of cost 3 for 22, and tiers 2 to 4 use every band for
// 25.
constexpr Band kBands[] = {
    {.cards = 10, .cost = {0, 1}, .fromTier = 0},
    {.cards = 8, .cost = {2, 2}, .fromTier = 0},
    {.cards = 4, .cost = {3, 3}, .fromTier = 1},
    {.cards = 3, .cost = {4, 7}, .fromTier = 2},
};

constexpr int kMostSkills = 3;
constexpr int kBaseLootChance = 2;

}  // namespace

void JobBoard::Describe(Fields& fields) {
    fields.Raw("battles");
    for (const Node& battle : fields.Entry().At("battles").Items()) {
        // The result is dropped: the lookup is there to demand the key, since the rolls write
        // through `deck2`.
        battle.At("deck2");
        battles.push_back(&fields.GetCatalog().Resolve<BattleDefinition>(battle.At("battleID")));
    }
    fields.Required("cardPool", _cardPool);
    fields("enemyNames", enemyNames);
    fields("enemySprites", enemySprites);
    ReadCardList(fields, "rewardCards", rewardCards);

    // The rolls pick from these lists without looking whether they are empty, so an empty one is
    // refused here.
    const auto expectSome = [&](std::string_view name, const auto& list) {
        if (list.empty()) fields.Entry().At(name).Fail("needs at least one entry");
    };
    expectSome("enemyNames", enemyNames);
    expectSome("enemySprites", enemySprites);
    expectSome("rewardCards", rewardCards);
    if (Count(battles) != kTiers) fields.Entry().At("battles").Fail("needs one for each tier");
    fields.Expect(
        "cardPool", [this] { return PoolFillsEveryDeck(); },
        "needs three skills, and cards of every cost");
}

// One card anywhere in a band is enough: a lone card of cost 5 satisfies the band of 4 to 7. An
// empty band would leave `RollCards` nothing to pick from.
bool JobBoard::PoolFillsEveryDeck() const {
    return Count(GetAllSkills()) >= kMostSkills &&
           std::ranges::none_of(kBands, [this](const Band& band) {
               return GetCardsOfCost(band.cost.least, band.cost.most).empty();
           });
}

std::vector<Card*> JobBoard::GetAllSkills() const {
    return Filtered(_cardPool->startingCards, [](const Card* card) { return Is<Skill>(card); });
}

std::vector<Card*> JobBoard::GetCardsOfCost(int least, int most) const {
    std::vector<Card*> cards;
    // Going through the pool once for each cost is what sorts the result. Cards of equal cost keep
    // the pool's order.
    for (int cost = least; cost <= most; ++cost) {
        for (Card* card : _cardPool->startingCards) {
            if (card->manaCost == cost && !Is<Skill>(card)) cards.push_back(card);
        }
    }
    return cards;
}

// The enemies are authored without names.
bool JobBoard::HasJobs() const {
    // `GenerateNewJobs` names the enemies of all tiers in one go, so the first can speak for the
    // rest.
    return !battles.front()->deck2->hero->cardName.empty();
}

void JobBoard::GenerateNewJobs(const JobTerms& terms) {
    for (int tier = 0; tier < kTiers; ++tier) {
        BattleDefinition& job = *battles[tier];
        // The upper end is left out: 4 pictures give 1, 2 or 3, and never 0.
        job.boardInt = GetScene().random.Range(1, terms.boardPictures);
        RollCards(job, tier);
        RollEnemy(job);
        RollStakes(job, tier, terms);
    }
}

void JobBoard::RollCards(BattleDefinition& job, int tier) const {
    Random& random = GetScene().random;
    job.cardsInPlay1.clear();
    job.cardsInPlay2.clear();

    job.skillsInPlay2.clear();
    std::vector<Card*> skills = GetAllSkills();
    // Tier 0 has no skill, tiers 1 and 2 have one and two, and tiers 3 and 4 both have three. A
    // drawn skill leaves the local list, so that it is not picked twice.
    while (Count(job.skillsInPlay2) < std::min(kMostSkills, tier)) {
        job.skillsInPlay2.push_back(random.Pick(skills));
        Remove(skills, job.skillsInPlay2.back());
    }

    std::vector<Card*>& deck = job.deck2->startingCards;
    deck.clear();
    for (const Band& band : kBands) {
        if (tier < band.fromTier) continue;
        const std::vector<Card*> cards = GetCardsOfCost(band.cost.least, band.cost.most);
        // Nothing is taken out after a draw, so a deck can hold several copies of a card.
        for (int i = 0; i < band.cards; ++i) deck.push_back(random.Pick(cards));
    }
}

void JobBoard::RollEnemy(BattleDefinition& job) const {
    Random& random = GetScene().random;
    Hero& enemy = *job.deck2->hero;
    job.playerName2 = enemy.cardName = random.Pick(enemyNames);
    enemy.cardNameTranslated = true;
    enemy.race = {random.Pick(EnumValues<Race>())};
    enemy.sprite = random.Pick(enemySprites)->name;
}

void JobBoard::RollStakes(BattleDefinition& job, int tier, const JobTerms& terms) const {
    Random& random = GetScene().random;
    const Tier& table = kTierTable.at(tier);
    job.deck2->hero->initialLife = table.life.Roll(random) + table.lifePerLevel * terms.heroLevel;
    job.goldRewarded = table.gold.Roll(random);
    // At tier 2 and hero level 1 the sum is 5 to 25, so the floor of 40 applies; at level 5 it is
    // 65 to 85 and the floor no longer matters.
    job.xpRewarded =
        std::max(table.leastXP, table.xp.Roll(random) + table.xpPerLevel * terms.heroLevel);

    job.cardsRewarded.clear();
    // A chance of 7 wins on the rolls 1 to 7, which is exactly 7 in 100. A job offers one card at
    // most, and it is settled here, before the job is accepted.
    if (Span{1, 100}.Roll(random) <= LootChance(tier, terms.balancingPercentage)) {
        job.cardsRewarded.push_back(random.Pick(rewardCards));
    }
}

int JobBoard::RewardModifier(int balancingPercentage) {
    // Dividing as a float lets the result be rounded, not cut off: 27 gives 3. A negative
    // percentage counts as 0, so it never lowers the loot chance.
    return RoundToInt(static_cast<float>(std::max(balancingPercentage, 0)) / 10);
}

int JobBoard::LootChance(int tier, int balancingPercentage) {
    // Tier 4 at a balancing percentage of 40 gives 2 + 4 + 4 = 10.
    return kBaseLootChance + tier + RewardModifier(balancingPercentage);
}

std::string_view JobBoard::LabelOf(int tier) {
    return kTierTable.at(tier).label;
}

void AddJobBoard(Scene& scene, Catalog& catalog, RulesLoader& rules, ContentFiles& files) {
    const Node& board = files.File("campaign/job_board.yaml");
    // The battles must be added first, because the board's `Describe` resolves them by their
    // `battleID`.
    for (const Node& battle : board.At("battles").Items()) rules.AddBattle(battle);
    AddAuthoredEntries<JobBoard>(scene, catalog, {&board}, "id");
}

}  // namespace tarnwick
