/*
 * Binds the names found in screens to the C++ classes of the campaign, its cut-scenes, encounters,
 * quests, tutorial, arena and puzzles. It is one function that fills the table it is given and
 * keeps no state of its own. Its header only forward-declares that table, so callers don't pull in
 * the menus included here.
 */
#include "campaign/components.h"

#include "campaign/arena/arena_menu.h"
#include "campaign/cutscenes/cut_scene_control.h"
#include "campaign/encounters/encounter_menu.h"
#include "campaign/encounters/enemy_info_panel.h"
#include "campaign/encounters/post_match_summary_menu.h"
#include "campaign/jobs/job_board_menu.h"
#include "campaign/puzzles/puzzle_icon.h"
#include "campaign/puzzles/puzzles_menu.h"
#include "campaign/quests/quest_entries.h"
#include "campaign/quests/quest_menu.h"
#include "campaign/quests/testing_control.h"
#include "campaign/tutorial/tutorial_control.h"
#include "campaign/tutorial/tutorial_pointer.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/local_map_click.h"
#include "campaign/world/local_map_menu.h"
#include "campaign/world/location_menu.h"
#include "campaign/world/map_location.h"
#include "campaign/world/map_prototype.h"
#include "campaign/world/world_map_control.h"
#include "platform/screens/component_types.h"

namespace tarnwick {

void AddCampaignComponents(ComponentTypes& types) {
    // The name is a string apart from the type, and the compiler doesn't compare the two. They
    // agree throughout this list, but renaming a class leaves its string as it was, and the string
    // is what screens use. A new component needs both its header above and a line here.
    types.Add<CampaignMenu>("CampaignMenu");
    types.Add<WorldMapControl>("WorldMapControl");
    types.Add<MapLocation>("MapLocation");
    types.Add<LocationMenu>("LocationMenu");
    types.Add<LocalMapMenu>("LocalMapMenu");
    types.Add<LocalMapClick>("LocalMapClick");
    types.Add<TempMapDatabase>("TempMapDatabase");
    types.Add<CanvasClick>("CanvasClick");
    types.Add<LocalMapGenerator>("LocalMapGenerator");
    types.Add<MoveButtonToWorldPost>("MoveButtonToWorldPost");
    types.Add<QuestMenu>("QuestMenu");
    types.Add<QuestEntry>("QuestEntry");
    types.Add<EncounterEntry>("EncounterEntry");
    types.Add<TestingControl>("TestingControl");
    types.Add<EncounterMenu>("EncounterMenu");
    types.Add<EnemyInfoPanel>("EnemyInfoPanel");
    types.Add<PostMatchSummaryMenu>("PostMatchSummaryMenu");
    types.Add<JobBoardMenu>("JobBoardMenu");
    types.Add<CutSceneControl>("CutSceneControl");
    types.Add<TutorialControl>("TutorialControl");
    types.Add<TutorialPointer>("TutorialPointer");
    types.Add<TutorialSights>("TutorialSights");
    types.Add<ArenaMenu>("ArenaMenu");
    types.Add<PuzzlesMenu>("PuzzlesMenu");
    types.Add<PuzzleIcon>("PuzzleIcon");
}

}  // namespace tarnwick
