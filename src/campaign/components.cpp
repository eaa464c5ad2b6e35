#include "campaign/components.h"

#include "campaign/arena/arena_menu.h"
#include "campaign/cutscenes/cut_scene_control.h"
#include "campaign/puzzles/puzzle_icon.h"
#include "campaign/puzzles/puzzles_menu.h"
#include "platform/screens/component_types.h"

namespace tarnwick {

void AddCampaignComponents(ComponentTypes& types) {
    types.Add<CutSceneControl>("CutSceneControl");
    types.Add<ArenaMenu>("ArenaMenu");
    types.Add<PuzzlesMenu>("PuzzlesMenu");
    types.Add<PuzzleIcon>("PuzzleIcon");
}

}  // namespace tarnwick
