#pragma once

#include <map>

#include "engine/battle/game_control.h"
#include "engine/content/rules_loader.h"

namespace tarnwick {

/// A scene that holds the rules and nothing else. It stands in for the screens itself.
class RulesTable : public BattleView, public MenuServices {
public:
    RulesTable(Log& log, std::uint64_t seed);
    virtual ~RulesTable() = default;

    Scene scene;
    Catalog catalog;
    const RuleClasses classes;
    RulesLoader loader;
    GameControl& gc;

    // What the screens would answer.
    float gameSpeed = 0.5F;
    int balancingPercentage = 0;
    int seasonsCompleted = 0;
    std::vector<Card*> gauntletCardPool;
    std::map<std::string, std::string> translations;

    /// Runs the clock until nothing more is waiting.
    void Settle();
    /// Clears a finished or unfinished battle away.
    void LeaveBattle();

    /// Sets the battle up and starts it at once, without an introduction.
    void StartCardGame(BattleDefinition& battle) override;

private:
    void HighlightCards() override {}
    void ResetGame() override {}
    std::string GetLocalizedString(const std::string& key,
                                   const std::optional<std::string>& defaultText) const override;
    void LogEvent(const std::string& /*analyticsEvent*/) override {}
    float GetGameSpeed() const override { return gameSpeed; }
    int GetMenuClassLevel(HeroClass /*heroClass*/) const override { return 0; }
    int GetMenuBalancing(const Hero& /*hero*/) const override { return 0; }
    std::string GetAvatarSprite() const override { return {}; }
    bool IsBattleAvailable(const BattleDefinition& /*battle*/) const override { return true; }
    int GetSeasonsCompleted() const override { return seasonsCompleted; }
    const std::vector<Card*>& GetGauntletCardPool() const override { return gauntletCardPool; }
};

}  // namespace tarnwick
