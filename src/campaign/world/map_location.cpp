/*
 * Ties a pin on the world map to its Place and passes on what the pointer does there: a click
 * publishes an event that carries the pin, and hovering shows a passing name label. SetPlace has
 * to come first, since the getters dereference the stored place.
 */
#include "campaign/world/map_location.h"

#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/place.h"
#include "campaign/world/world_map_control.h"
#include "meta/hub/menu_system.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

constexpr float kPassingLabelSeconds = 2;

}  // namespace

void MapLocation::Describe(Fields& fields) {
    fields.Required("image", _image);
}

void MapLocation::SetPlace(const Place& place) {
    _place = &place;
    // WorldMapControl::GetMapLocationByID finds the pin by this name, so the two must agree.
    Object().name = NameOf(place.locationID);
    Object().position = place.position;
}

LocationID MapLocation::GetLocationID() const {
    return _place->locationID;
}

std::string MapLocation::NameKey() const {
    // For PortHaven the key is "PortHavenLocationName".
    return NameOf(GetLocationID()) + "LocationName";
}

std::string MapLocation::GetName() const {
    return MS().GetLocalizedString(NameKey(), _place->name);
}

std::string MapLocation::GetDescription() const {
    return MS().GetLocalizedString(NameOf(GetLocationID()) + "LocationDescription",
                                   _place->description);
}

bool MapLocation::CanBeEntered() const {
    return MS().campaignMenu->questMenu->progress.CanEnterLocation(GetLocationID());
}

void MapLocation::UpdateVisibility() {
    // Only the alpha changes and the object stays active, so a closed place's pin can still be
    // clicked.
    _image->color.a = CanBeEntered() ? 1 : 0;
}

void MapLocation::OnPointerClick(const PointerEvent& /*event*/) {
    Publish(MapLocationExpandedEvent{.maploc = this});
}

void MapLocation::OnPointerEnter(const PointerEvent& /*event*/) {
    MS().campaignMenu->worldMapControl->ShowLocationLabel(*this, kPassingLabelSeconds);
}

}  // namespace tarnwick
