#pragma once

#include <vector>

#include "campaign/puzzles/solution_step.h"
#include "engine/battle/battle_definition.h"

namespace tarnwick {

class ContentFiles;
class RulesLoader;

/// A fixed battle, and a line of play that proves that it can be won.
class Puzzle : public BattleDefinition {
public:
    std::vector<SolutionStep> solution;

    void Describe(Fields& fields) override;
};

/// Adds the entries of the folder "puzzles", in the order in which the menu shows them.
void AddPuzzles(RulesLoader& loader, ContentFiles& files);

}  // namespace tarnwick
