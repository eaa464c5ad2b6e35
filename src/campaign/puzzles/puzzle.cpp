/*
 * Loads puzzles as battles that must spell out both decks and a solution.
 */
#include "campaign/puzzles/puzzle.h"

#include "engine/content/rules_loader.h"

namespace tarnwick {

void Puzzle::Describe(Fields& fields) {
    for (const char* needed : {"name", "preMatchSummary", "deck1", "deck2"}) {
        fields.Entry().At(needed);
    }
    // The solution is a fixed line of play, which holds only if the cards come in a fixed order.
    shuffleDecks = false;
    BattleDefinition::Describe(fields);
    fields.Required("solution", solution);
}

void AddPuzzles(RulesLoader& loader, ContentFiles& files) {
    for (const Node* entry : files.EntriesIn("puzzles")) loader.AddBattle<Puzzle>(*entry);
}

}  // namespace tarnwick
