#pragma once

#include <string_view>

#include "campaign/quests/location_id.h"
#include "engine/core/enums.h"
#include "rig/driver.h"

// Finding one's way through the campaign's maps and panels, by taps alone. Notices are closed as
// they come, and each of these throws when the game does not go on as it should.

namespace tarnwick {

class CampaignMenu;
class Encounter;
class QuestProgress;

CampaignMenu& CampaignOf(Driver& driver);
QuestProgress& QuestsOf(Driver& driver);

/// From the title screen: a new hero of level 1 on the world map.
void BeginCampaign(Driver& driver, HeroClass heroClass = HeroClass::Warrior);
/// From a map: taps the battle in the quest log, and waits until its panel is open.
void TravelTo(Driver& driver, const Encounter& battle);
/// From a map: goes to the place's local map, by way of the world map if it is another's.
void EnterPlace(Driver& driver, LocationID place);
/// From a local map: taps a point such as "JobBoard", and waits until the figure is there.
void WalkTo(Driver& driver, std::string_view point);
/// From an encounter's panel: accepts any warning, and watches the opening cut-scene.
void BeginEncounter(Driver& driver);
/// From the summary: waits for the cards, deals with each, and watches any closing cut-scene.
void CollectRewards(Driver& driver, bool addToDeck);

}  // namespace tarnwick
