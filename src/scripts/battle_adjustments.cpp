#include "scripts/battle_adjustments.h"

#include "engine/battle/battle_definition.h"
#include "library/vocabulary.h"

namespace tarnwick {
namespace {

/// A Gauntlet boss. Its hero gains life with each season, and random plain cards fill its deck.
class BossAdjustment : public BattleAdjustment {
protected:
    BossAdjustment(int lifePerSeason, int fillerCards)
        : _lifePerSeason(lifePerSeason), _fillerCards(fillerCards) {}

    int Seasons() const { return Menus().GetSeasonsCompleted(); }

    void AdjustBattle(BattleDefinition& battle) override {
        // The template's life is only what the introduction shows; the set-up starts afresh.
        Hero& boss = *battle.deck2->hero;
        boss.SetCurrentLife(boss.initialLife + _lifePerSeason * Seasons());
        if (FillsDeck()) Fill(*battle.deck2);
    }

    void InBattleAdjustment(Player& player) override {
        Hero& boss = player.GetHero();
        boss.initialLife += _lifePerSeason * Seasons();
        boss.InitialiseStats();
        boss.SetCurrentLife(boss.initialLife);
    }

private:
    virtual bool FillsDeck() const { return true; }

    void Fill(PreconDeck& deck) const {
        const auto pool = Filtered(GauntletCards(Menus(), 1), [](const Card* card) {
            return !Is<Skill>(card) && !Is<Sigil>(card);
        });
        if (pool.empty()) return;
        for (int i = 0; i < _fillerCards; ++i) deck.startingCards.push_back(Chance().Pick(pool));
    }

    int _lifePerSeason;
    int _fillerCards;
};

/// The hydra's heads grow with the seasons too.
class HydraBattleAdjustment : public BossAdjustment {
public:
    HydraBattleAdjustment() : BossAdjustment(/*lifePerSeason=*/3, /*fillerCards=*/20) {}

private:
    static constexpr int kHeadLifePerSeason = 4;

    void InBattleAdjustment(Player& player) override {
        for (Creature* head : player.cardsInPlay) {
            head->initialLife += kHeadLifePerSeason * Seasons();
            head->InitialiseStats();
            head->PublishStatusChanged();
        }
        BossAdjustment::InBattleAdjustment(player);
    }
};

/// The earth lord's armour grows with the seasons too.
class EarthLordBattleAdjustment : public BossAdjustment {
public:
    EarthLordBattleAdjustment() : BossAdjustment(/*lifePerSeason=*/5, /*fillerCards=*/18) {}

private:
    static constexpr int kArmourPerSeason = 5;

    void InBattleAdjustment(Player& player) override {
        player.GetHero().initialArmour += kArmourPerSeason * Seasons();
        BossAdjustment::InBattleAdjustment(player);
    }
};

/// Against the fire lord, a guide stands on the player's board.
class FireLordBattleAdjustment : public BossAdjustment {
public:
    FireLordBattleAdjustment() : BossAdjustment(/*lifePerSeason=*/10, /*fillerCards=*/18) {}

private:
    void Describe(Fields& fields) override {
        fields("testing", testing);
        fields.Required("iceGuide", iceGuide);
    }

    void AdjustBattle(BattleDefinition& battle) override {
        BossAdjustment::AdjustBattle(battle);
        battle.cardsInPlay1.push_back(iceGuide);
    }

    bool FillsDeck() const override { return !testing; }

    bool testing = false;
    Creature* iceGuide = nullptr;
};

/// Speaks for the enemy hero during one battle: at the start of its turn, the line for the third
/// of its life that it is in, unless that line or a later one has been spoken.
class EnemyTaunts : public RulesEntity {
public:
    void Setup(Player& player, std::vector<std::string> lines) {
        enemyPlayer = &player;
        enemyTaunts = std::move(lines);
        Listen<&EnemyTaunts::OnTurnStarted>();
        Listen<&EnemyTaunts::OnGameEnd>();
    }

private:
    static int LineFor(const Hero& hero) {
        const auto life = static_cast<float>(hero.GetCurrentLife());
        const auto maxLife = static_cast<float>(hero.GetMaxLife());
        if (life <= maxLife * 0.33F) return 2;
        return life <= maxLife * 0.67F ? 1 : 0;
    }

    void OnTurnStarted(const TurnStartedEvent& turn) {
        if (enemyPlayer != turn.currentPlayer) return;
        Hero& hero = enemyPlayer->GetHero();
        const int line = LineFor(hero);
        if (line < tauntCounter) return;
        tauntCounter = line + 1;
        if (line >= Count(enemyTaunts)) return;
        Publish(CharacterSpeaksEvent{.character = &hero, .speachText = enemyTaunts[line]});
    }

    void OnGameEnd(const GameEndedEvent&) { Destroy(); }

    Handle<Player> enemyPlayer;
    std::vector<std::string> enemyTaunts;
    int tauntCounter = 0;
};

/// The enemy hero speaks up to three lines as its life falls.
class EnemyTauntsBattleAdjustment : public BattleAdjustment {
    void Describe(Fields& fields) override { fields("enemyTaunts", enemyTaunts); }

    void InBattleAdjustment(Player& player) override {
        GetScene().Create<EnemyTaunts>().Setup(player, enemyTaunts);
    }

    std::vector<std::string> enemyTaunts;
};

}  // namespace

void AddBattleAdjustmentClasses(RuleClasses& classes) {
    auto& adjustments = classes.adjustments;
    adjustments.Add<HydraBattleAdjustment>("HydraBattleAdjustment");
    adjustments.Add<EarthLordBattleAdjustment>("EarthLordBattleAdjustment");
    adjustments.Add<FireLordBattleAdjustment>("FireLordBattleAdjustment");
    adjustments.Add<EnemyTauntsBattleAdjustment>("EnemyTauntsBattleAdjustment");
}

}  // namespace tarnwick
