/*
 * Translates between the names in a scenario and the sides and cards of its battle. Lookups from a
 * node end in Fail, which does not return, so callers get a valid reference. Labels are shared by
 * both directions and take precedence over places and default names.
 */
#include "rules_rig/stage.h"

#include "engine/battle/player.h"
#include "rules_rig/event_recorder.h"
#include "rules_rig/zone_check.h"

namespace tarnwick {

Stage::Stage(Log& log, std::uint64_t seed) : table(log, seed) {
    RecordEvents(*this);
}

Player* Stage::FindSide(std::string_view name) const {
    if (name == "me") return &table.gc.GetPlayer1();
    return name == "enemy" ? &table.gc.GetPlayer2() : nullptr;
}

Player& Stage::SideAt(const Node& name) const {
    if (Player* side = FindSide(name.Text())) return *side;
    name.Fail("must be me or enemy");
}

std::string Stage::SideName(const Player* side) {
    return side->IsPlayer1() ? "me" : "enemy";
}

Card& Stage::CardNamed(const std::string& name, const Node& where) const {
    for (const auto& [card, label] : _labels) {
        if (label == name) return *card;
    }
    // "me.board.1" splits into side, zone and position; "enemy.weapon" has no position and means
    // card 0.
    const std::vector<std::string_view> path = Split(name, ".");
    const Player* side = FindSide(path.front());
    if (side && path.size() >= 2) {
        const std::string position(path.size() == 3 ? path[2] : "0");
        for (const auto& [zone, cards] : ZonesOf(*side)) {
            for (int i = 0; zone == path[1] && i < Count(cards); ++i) {
                // Positions are compared as text, so "01" or "x" matches no card and ends in the
                // failure below.
                if (std::to_string(i) == position) return *cards[i];
            }
        }
    }
    where.Fail("there is no card \"" + name + "\"");
}

Character& Stage::CharacterAt(const Node& name) const {
    if (auto* character = As<Character>(&CardAt(name))) return *character;
    name.Fail("is no character");
}

void Stage::Label(Card& card, const Node& label) {
    for (const auto& [other, taken] : _labels) {
        // Labels must be unique for CardNamed to have one answer. Repeating a card's own label
        // fails too, while a different one replaces it.
        if (taken == label.Text()) label.Fail("labels two cards");
    }
    _labels[&card] = label.Text();
}

std::string Stage::NameOfCard(const Card* card) const {
    if (!card) return "none";
    if (const auto label = _labels.find(card); label != _labels.end()) return label->second;
    // A hero without a controller has no side to be named after, so it falls back to its
    // identifier.
    if (!Is<Hero>(card) || !card->controllingPlayer) return card->uniqueID;
    return SideName(&*card->controllingPlayer) + ".hero";
}

}  // namespace tarnwick
