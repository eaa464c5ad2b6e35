#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules_rig/rules_table.h"

namespace tarnwick {

/// The battle of one scenario, and the names by which the scenario speaks of what is in it.
class Stage {
public:
    Stage(Log& log, std::uint64_t seed);

    RulesTable table;
    /// The events since the scenario's first step or last check, such as "CardDrawnEvent wolf".
    std::vector<std::string> events;
    /// "me" or "enemy" once the battle has been decided.
    std::string winner = "none";
    Ticks startTime = 0;

    /// "me" is player 1 and "enemy" player 2; null for any other name.
    Player* FindSide(std::string_view name) const;
    Player& SideAt(const Node& name) const;
    static std::string SideName(const Player* side);

    /// The card with that label, or at a place such as "me.board.0" or "enemy.weapon". Fails at
    /// `where` when there is none.
    Card& CardNamed(const std::string& name, const Node& where) const;
    Card& CardAt(const Node& name) const { return CardNamed(name.Text(), name); }
    Character& CharacterAt(const Node& name) const;

    void Label(Card& card, const Node& label);
    /// Its label; without one, "me.hero" or "enemy.hero" for a hero, and else its identifier.
    std::string NameOfCard(const Card* card) const;

private:
    std::map<Card*, std::string, std::less<>> _labels;
};

}  // namespace tarnwick
