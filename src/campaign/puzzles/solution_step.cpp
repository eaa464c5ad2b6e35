/*
 * Turns a written solution step into a pattern and finds the legal move that fits it. `ReadValue`
 * splits the text into a source and perhaps a target, and `LegalMoveOf` holds both against the
 * moves that the rules allow at that moment.
 */
#include "campaign/puzzles/solution_step.h"

#include "engine/battle/player.h"
#include "platform/base/text.h"
#include "platform/content/fields.h"

namespace tarnwick {
namespace {

// "Bandit Guard #2" gives that template and place 2. Without a number the place stays 0, and
// "hero" leaves the template null.
SolutionStep::Name ReadName(const Node& node, Catalog& catalog, std::string_view text) {
    SolutionStep::Name name;
    const std::vector<std::string_view> parts = Split(text, " #");
    if (Count(parts) > 1) ReadValue(node.WithText(std::string(parts[1])), catalog, name.place);
    if (parts[0] != "hero") {
        name.cardTemplate = &catalog.Resolve<Card>(node.WithText(std::string(parts[0])));
    }
    return name;
}

SolutionStep::Name ReadTarget(const Node& node, Catalog& catalog, std::string_view text) {
    const bool enemy = text.starts_with("enemy ");
    if (!enemy && !text.starts_with("own ")) node.Fail("a target starts with \"own\" or \"enemy\"");
    SolutionStep::Name name = ReadName(node, catalog, text.substr(text.find(' ') + 1));
    name.enemy = enemy;
    return name;
}

}  // namespace

bool SolutionStep::Name::Names(const Card& card) const {
    const Player& side = *card.controllingPlayer;
    // "Own" means player 1's side. A source is read without a side, so it is always player 1's.
    if (side.IsPlayer1() == enemy) return false;
    if (!cardTemplate) return Is<Hero>(&card);
    const auto isCopy = [this](const Card* copy) { return copy->originalTemplate == cardTemplate; };
    if (place == 0) return isCopy(&card);
    // The place counts copies only: with guards first and fourth on the board, #2 is the fourth
    // card.
    return IndexOf(Filtered(side.cardsInPlay, isCopy), &card) + 1 == place;
}

std::optional<Move> SolutionStep::LegalMoveOf(const Player& player) const {
    for (const Move& move : LegalMoves(player)) {
        // A move that has no card or no target is not compared on that point.
        if (move.kind == kind && (!move.card || source.Names(*move.card)) &&
            (!move.target || target.Names(*move.target))) {
            return move;
        }
    }
    return std::nullopt;
}

void ReadValue(const Node& node, Catalog& catalog, SolutionStep& step) {
    // This also resets the kind to `Pass`, which is all that "end turn" needs.
    step = {.text = node.Text()};
    if (step.text == "end turn") return;
    const std::vector<std::string_view> parts = Split(step.text, " -> ");
    if (step.text.empty() || Count(parts) > 2) node.Fail("must be one move");
    step.kind = Count(parts) == 1 ? Move::Kind::Cast : Move::Kind::Aim;
    step.source = ReadName(node, catalog, parts[0]);
    if (step.kind == Move::Kind::Aim) step.target = ReadTarget(node, catalog, parts[1]);
}

}  // namespace tarnwick
