#pragma once

#include <vector>

#include "engine/core/forward.h"

namespace tarnwick {

class Fields;
class JobBoard;
class Random;
struct RogueLikePoint;

/// All that the Gauntlet's enemies are drawn from.
class GauntletEnemies {
public:
    /// Its `startingCards` fill up every deck but a boss's.
    PreconDeck* enemyCommonCards = nullptr;
    std::vector<PreconDeck*> rogueLikeEnemyStartingDecks;
    std::vector<PreconDeck*> rogueLikeBossStartingDecks;
    /// The hero of every enemy but the bosses. Each battle names it anew.
    Hero* enemyHero = nullptr;
    /// Lends them its names and portraits.
    JobBoard* jobBoard = nullptr;

    void Describe(Fields& fields);

    /// Fills the enemy's side of the battle, whose `deck2` it overwrites, and sets the gold.
    void Fill(BattleDefinition& battle, const RogueLikePoint& point, int seasonsCompleted,
              Random& random) const;

private:
    void FillCommonEnemy(BattleDefinition& battle, int life, Random& random) const;
    void FillBoss(BattleDefinition& battle, Random& random) const;
};

}  // namespace tarnwick
