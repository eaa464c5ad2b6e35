#include "campaign/components.h"

#include "campaign/puzzles/puzzle_icon.h"
#include "campaign/puzzles/puzzles_menu.h"
#include "platform/screens/component_types.h"

namespace tarnwick {

void AddCampaignComponents(ComponentTypes& types) {
    types.Add<PuzzlesMenu>("PuzzlesMenu");
    types.Add<PuzzleIcon>("PuzzleIcon");
}

}  // namespace tarnwick
