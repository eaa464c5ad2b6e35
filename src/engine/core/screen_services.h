#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/enums.h"
#include "engine/core/forward.h"

namespace tarnwick {

/// What the rules need from the battle's screen.
class BattleView {
public:
    /// Shows which cards the player may use now.
    virtual void HighlightCards() = 0;
    /// Clears every card view away.
    virtual void ResetGame() = 0;

protected:
    ~BattleView() = default;
};

/// What the rules need from the menus and the game modes.
class MenuServices {
public:
    /// The translation of `key`; without one, `defaultText`, or else the key itself.
    virtual std::string GetLocalizedString(
        const std::string& key, const std::optional<std::string>& defaultText = {}) const = 0;

    /// Introduces the battle, and then publishes its set-up and its start.
    virtual void StartCardGame(BattleDefinition& battle) = 0;
    virtual void LogEvent(const std::string& analyticsEvent) = 0;

    /// The options' game speed, from 0 to 1.
    virtual float GetGameSpeed() const = 0;

    /// The level in that class of the hero whose menus are open: the Gauntlet's, the Arena's or
    /// the campaign's.
    virtual int GetMenuClassLevel(HeroClass heroClass) const = 0;
    /// The percentage by which menus show that hero's life changed.
    virtual int GetMenuBalancing(const Hero& hero) const = 0;
    /// The portrait that the player chose.
    virtual std::string GetAvatarSprite() const = 0;

    /// Whether an open quest offers the battle.
    virtual bool IsBattleAvailable(const BattleDefinition& battle) const = 0;

    /// The bosses beaten in the current Gauntlet run.
    virtual int GetSeasonsCompleted() const = 0;
    /// The template of every card of the Gauntlet.
    virtual const std::vector<Card*>& GetGauntletCardPool() const = 0;

protected:
    ~MenuServices() = default;
};

}  // namespace tarnwick
