#pragma once

#include <string>
#include <vector>

#include "engine/core/battle_events.h"
#include "engine/core/rules_entity.h"

namespace tarnwick {

/// An enemy hero's life or armour after a balancing percentage has been added to it.
int Balanced(int value, int percentage);

/// Changes how a battle begins. It is authored beside a battle, or on a Gauntlet boss's deck.
class BattleAdjustment : public RulesEntity {
public:
    virtual void Describe(Fields& /*fields*/) {}
    /// Changes the definition before the battle starts.
    virtual void AdjustBattle(BattleDefinition& /*battle*/) {}
    /// Changes the enemy's side once both boards are placed.
    virtual void InBattleAdjustment(Player& /*player*/) {}
};

/// An authored deck with its hero. All its cards are templates.
class PreconDeck : public RulesEntity {
public:
    static constexpr std::string_view kContentKind = "deck";

    std::string deckName;
    std::string description;
    Hero* hero = nullptr;
    std::vector<Card*> startingCards;
    /// The two offers of a class level; or a boss's creatures and its sigils.
    std::vector<Card*> choiceOfCards1;
    std::vector<Card*> choiceOfCards2;
    std::vector<BattleAdjustment*> adjustments;

    void Describe(Fields& fields);
};

/// An authored battle: who fights, how it begins, and what winning it gives.
class BattleDefinition : public RulesEntity, public BattleSetup {
public:
    static constexpr std::string_view kContentKind = "battle";

    std::string battleID;
    std::string battleName;
    PreconDeck* deck1 = nullptr;
    PreconDeck* deck2 = nullptr;
    std::vector<BattleAdjustment*> adjustments;

    std::string preMatchSummary;
    std::string postMatchSummary;
    int recommendedHeroLevel = 0;
    std::vector<Card*> prerequisiteCards;
    std::vector<Card*> cardsRewarded;
    int xpRewarded = 0;
    int goldRewarded = 0;

    virtual void Describe(Fields& fields);

    void StartBattle();
    /// Makes the adjustment's `InBattleAdjustment` this battle's set-up action.
    void SetUpWith(BattleAdjustment& adjustment);
    SetupGameEvent MakeSetupEvent(int balancingPercentage) const;

    std::string GetBattleName() const;
    /// What `battleName`, its English, is translated under.
    std::string BattleNameKey() const { return battleID + "BattleName"; }
    std::string GetPreMatchSummary() const;
    std::string GetPostMatchSummary() const;
    bool IsBattleAvailable() const;

private:
    std::string Translated(const char* keySuffix, const std::string& english) const;
};

}  // namespace tarnwick
