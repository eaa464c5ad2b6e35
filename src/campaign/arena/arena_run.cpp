/*
 * Holds the rules of an Arena run, apart from its screen and its record. While the deck is
 * incomplete, EnsureOffers and Pick alternate: Pick empties the offers, and that makes the next
 * EnsureOffers draw again. SetUpFight then writes the run into a battle without changing the run
 * itself, and CountWin makes later enemies tougher. Chance comes only from the Random that is
 * passed in.
 */
#include "campaign/arena/arena_run.h"

#include <cmath>
#include <optional>

#include "engine/cards/hero.h"
#include "engine/cards/skill.h"
#include "engine/content/rules_loader.h"
#include "platform/base/lists.h"
#include "platform/base/random.h"

namespace tarnwick {
namespace {

constexpr int kPicksPerSkill = 10;
constexpr int kMostDraws = 10'001;
constexpr int kHeroLife = 40;
constexpr float kBalancerPerLife = 0.5F;
constexpr float kLeastBalancerStep = 3;
constexpr float kMostBalancerStep = 12;

/// Draws until it meets an entry that is not `taken`.
template <class T>
std::optional<T> DrawOtherThan(const std::vector<T>& taken, const std::vector<T>& from,
                               Random& random) {
    // The limit ends the search when every entry is taken, and an empty list ends it at once. Both
    // give nullopt.
    for (int draw = 0; draw < kMostDraws && !from.empty(); ++draw) {
        T drawn = random.Pick(from);
        if (!Contains(taken, drawn)) return drawn;
    }
    return std::nullopt;
}

/// `count` different cards that are not `taken`, or as many as there are.
std::vector<Card*> DrawDistinct(int count, std::vector<Card*> taken, const std::vector<Card*>& from,
                                Random& random) {
    std::vector<Card*> drawn;
    for (int place = 0; place < count; ++place) {
        if (const std::optional<Card*> card = DrawOtherThan(taken, from, random)) {
            drawn.push_back(*card);
            // The list of taken cards is this function's own copy. Adding each drawn card to it
            // keeps the card from being drawn twice.
            taken.push_back(*card);
        }
    }
    return drawn;
}

}  // namespace

ArenaPool ArenaPool::Split(const std::vector<Card*>& cards) {
    ArenaPool pool;
    for (Card* card : cards) {
        (Is<Skill>(card) ? pool.allSkillCards : pool.allNonSkillCards).push_back(card);
    }
    return pool;
}

bool ArenaRun::HasProgress() const {
    return wins != 0 || losses != 0 || !cardsInDeck.empty() || !skillsEquipped.empty();
}

bool ArenaRun::IsDrafting() const {
    return Count(cardsInDeck) < kDeckSize;
}

// A stored deck that has lost a card comes to a tenth pick twice, but earns no fourth skill.
bool ArenaRun::IsSkillPick() const {
    // In a full draft the picks made so far are 0, 10 and 20 when a skill is due: first a skill,
    // then nine cards, and so on. After 30 picks there are 3 skills and 27 cards.
    const int pick = Count(cardsInDeck) + Count(skillsEquipped);
    return pick % kPicksPerSkill == 0 && Count(skillsEquipped) < kSkills;
}

void ArenaRun::EnsureOffers(const ArenaPool& pool, Random& random) {
    // A full set stays as it is, so reopening the menu gives no new offers. Whether the deck still
    // needs cards is not checked here and is left to the caller.
    if (Count(cardChoices) == kOffers) return;
    // Equipped skills are not offered again. Other cards exclude nothing but each other, so a deck
    // can hold doubles.
    cardChoices = IsSkillPick() ? DrawDistinct(kOffers, skillsEquipped, pool.allSkillCards, random)
                                : DrawDistinct(kOffers, {}, pool.allNonSkillCards, random);
}

void ArenaRun::Pick(Card& card) {
    (Is<Skill>(&card) ? skillsEquipped : cardsInDeck).push_back(&card);
    cardChoices.clear();
}

void ArenaRun::SetUpFight(BattleDefinition& battle, const ArenaPool& pool,
                          const std::vector<std::string>& portraits, int boards,
                          Random& random) const {
    Hero& hero = *battle.deck1->hero;
    Hero& enemy = *battle.deck2->hero;
    battle.battleID = "arena" + std::to_string(wins + losses);
    hero.initialLife = kHeroLife;
    // Rounded up: a balancer of 4.5 gives the enemy 40 + 5 = 45 life.
    enemy.initialLife = kHeroLife + static_cast<int>(std::ceil(balancer));
    // If there is no other portrait, both heroes wear the same one.
    enemy.sprite = DrawOtherThan({hero.sprite}, portraits, random).value_or(hero.sprite);

    battle.deck1->startingCards = cardsInDeck;
    battle.skillsInPlay1 = skillsEquipped;
    battle.deck2->startingCards.resize(kDeckSize);
    // Each place is drawn on its own, so cards can repeat. The pool must hold at least one card
    // that is no skill.
    for (Card*& card : battle.deck2->startingCards) card = random.Pick(pool.allNonSkillCards);
    battle.skillsInPlay2 = DrawDistinct(kSkills, {}, pool.allSkillCards, random);

    battle.boardInt = random.Range(0, boards);
    battle.player1GoesFirst = random.Range(0, 2) == 0;
}

// Call it once for each won fight, after the loss was counted at its start. Winning by 10 life
// adds 5 to the balancer. Winning by 2 would add 1 and is raised to 3, and winning by 40 would add
// 20 and is held to 12.
void ArenaRun::CountWin(int lifeDifference) {
    ++wins;
    --losses;
    balancer += std::clamp(static_cast<float>(lifeDifference) * kBalancerPerLife,
                           kLeastBalancerStep, kMostBalancerStep);
}

void AddArenaBattle(RulesLoader& loader, ContentFiles& files) {
    for (const Node* entry : files.EntriesIn("arena")) loader.AddBattle(*entry);
}

}  // namespace tarnwick
