/*
 * Reads and checks the authored events and adds them to the scene, where each is known by its
 * `uniqueID`.
 */
#include "gauntlet/events/rogue_like_event.h"

#include "meta/shared/authored_entries.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {

void RogueLikeEvent::Describe(Fields& fields) {
    fields.Required("uniqueID", uniqueID);
    fields.Required("name", eventName);
    fields.Required("intro", introString);
    fields.Required("introSprite", introSprite);
    fields.Required("backdrop", backdrop);
    fields.Required("steps", steps);
    // Without a step there would be no option to choose, and the event menu would lead straight
    // back to the map.
    if (steps.empty()) fields.Entry().At("steps").Fail("needs at least one step");
}

void AddRogueLikeEvents(Scene& scene, Catalog& catalog, ContentFiles& files) {
    AddAuthoredEntries<RogueLikeEvent>(scene, catalog, files.EntriesIn("events"), "uniqueID");
}

}  // namespace tarnwick
