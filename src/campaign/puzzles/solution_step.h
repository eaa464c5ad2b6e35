#pragma once

#include <optional>
#include <string>

#include "engine/battle/move.h"

namespace tarnwick {

class Catalog;
class Node;

/// One move of a puzzle's solution. Cards go by their `uniqueID`, and "#2" picks the second of
/// its kind on its board:
///
///     Sound the Charge
///     Ember Lance -> enemy Bandit Guard #2
///     Glass Ward -> own hero
///     hero -> enemy hero
///     end turn
struct SolutionStep {
    /// A card of one side.
    struct Name {
        bool enemy = false;
        /// Null for the hero.
        const Card* cardTemplate = nullptr;
        /// From 1; with 0 any copy will do.
        int place = 0;

        bool Names(const Card& card) const;
    };

    /// As it was written.
    std::string text;
    Move::Kind kind = Move::Kind::Pass;
    Name source;
    Name target;

    /// The move that the step stands for, if the rules allow it now.
    std::optional<Move> LegalMoveOf(const Player& player) const;
};

void ReadValue(const Node& node, Catalog& catalog, SolutionStep& step);

}  // namespace tarnwick
