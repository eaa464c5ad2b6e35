/*
 * Reads references to cards: SplitCopies parts an identifier from its number of copies, and the
 * other two check templates meant for a hand.
 */
#include "engine/content/card_fields.h"

namespace tarnwick {

std::pair<Node, int> SplitCopies(const Node& entry) {
    if (!entry.IsText()) return {entry, 1};
    const std::string& text = entry.Text();
    const auto mark = text.rfind(" x");
    const std::string digits = mark == std::string::npos ? "" : text.substr(mark + 2);
    // "Ember Lance x2" gives "Ember Lance" and 2. Three digits, as in " x100", count as part of
    // the identifier, which also keeps std::stoi within range.
    const bool counted = !digits.empty() && digits.size() <= 2 &&
                         digits.find_first_not_of("0123456789") == std::string::npos;
    if (!counted) return {entry, 1};
    return {entry.WithText(text.substr(0, mark)), std::stoi(digits)};
}

void ReadHandCard(Fields& fields, std::string_view name, Card*& card) {
    fields.Required(name, card);
    fields.Expect(
        name, [&card] { return card->collectible; }, "a card made for a hand must be collectible");
}

void ReadHandCards(Fields& fields, std::string_view name, std::vector<Card*>& cards) {
    fields.Required(name, cards);
    // The test for an empty list is needed because all_of holds for one.
    fields.Expect(
        name, [&cards] { return !cards.empty() && std::ranges::all_of(cards, &Card::collectible); },
        "needs at least one card, and cards made for a hand must be collectible");
}

}  // namespace tarnwick
