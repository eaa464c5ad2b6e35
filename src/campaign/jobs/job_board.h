#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/forward.h"
#include "platform/scene/entity.h"

namespace tarnwick {

class Catalog;
class ContentFiles;
class RulesLoader;
struct Picture;

/// What the jobs on offer depend on.
struct JobTerms {
    /// The levels that the hero has spent on classes.
    int heroLevel = 0;
    int balancingPercentage = 0;
    int boardPictures = 0;
};

/// The five bounty jobs, and all that they are rolled from. Jobs are never saved: each roll
/// rewrites the same five battle templates.
class JobBoard : public Entity {
public:
    static constexpr std::string_view kContentKind = "job board";
    static constexpr int kTiers = 5;

    /// A job's tier is its index.
    std::vector<BattleDefinition*> battles;
    /// Never empty. Other modes draw their nameless enemies from these too.
    std::vector<std::string> enemyNames;
    std::vector<const Picture*> enemySprites;
    std::vector<Card*> rewardCards;

    void Describe(Fields& fields);

    bool HasJobs() const;
    void GenerateNewJobs(const JobTerms& terms);
    /// In percent. It rises with the balancing percentage, and so with wins in a row.
    static int LootChance(int tier, int balancingPercentage);
    static std::string_view LabelOf(int tier);

private:
    static int RewardModifier(int balancingPercentage);
    std::vector<Card*> GetAllSkills() const;
    /// The pool's cards but for its skills, from the cheapest to the dearest.
    std::vector<Card*> GetCardsOfCost(int least, int most) const;
    bool PoolFillsEveryDeck() const;

    void RollCards(BattleDefinition& job, int tier) const;
    void RollEnemy(BattleDefinition& job) const;
    void RollStakes(BattleDefinition& job, int tier, const JobTerms& terms) const;

    /// Its `startingCards` are what the enemies' decks and skills are drawn from.
    PreconDeck* _cardPool = nullptr;
};

/// Adds the board of "campaign/job_board.yaml", and its battles.
void AddJobBoard(Scene& scene, Catalog& catalog, RulesLoader& rules, ContentFiles& files);

}  // namespace tarnwick
