#pragma once

#include <string_view>
#include <vector>

#include "engine/cards/card.h"
#include "platform/content/fields.h"

// Fields that refer to cards, for use in a `Describe`.

namespace tarnwick {

/// An entry of a card list such as "Ember Lance x2": the identifier, and the number of copies.
std::pair<Node, int> SplitCopies(const Node& entry);

/// Reads a list of cards of the class `T`, in which an entry may end in " x2" for two copies.
template <class T = Card>
void ReadCardList(Fields& fields, std::string_view name, std::vector<Card*>& cards) {
    const Node* list = fields.Raw(name);
    if (!list) return;
    for (const Node& entry : list->Items()) {
        const auto [reference, copies] = SplitCopies(entry);
        cards.insert(cards.end(), copies, &fields.GetCatalog().Resolve<T>(reference));
    }
}

/// Reads the template of a card that is made for a hand, which only a collectible card reaches.
void ReadHandCard(Fields& fields, std::string_view name, Card*& card);
/// Reads at least one such template.
void ReadHandCards(Fields& fields, std::string_view name, std::vector<Card*>& cards);

}  // namespace tarnwick
