/*
 * Runs the world map: it creates a pin for each place, moves the view and the hero's marker
 * together, and manages the name labels. OnCreate makes the pins, and ShowMenu centres on the
 * current location and refreshes their visibility. Labels are tracked by handles in _labels,
 * because some of them destroy themselves after a while.
 */
#include "campaign/world/world_map_control.h"

#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "campaign/world/map_location.h"
#include "campaign/world/place.h"
#include "meta/hub/menu_system.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"
#include "platform/widgets/pan_view.h"

namespace tarnwick {

void WorldMapControl::Describe(Fields& fields) {
    fields.Required("locationPanel", _locationPanel);
    fields.Required("locationPrefab", _locationPrefab);
    fields.Required("locationLabelPrefab", _locationLabelPrefab);
    fields.Required("scrollView", _scrollView);
    fields.Required("mapPin", _mapPin);
}

void WorldMapControl::OnCreate() {
    for (const Place* place : GetScene().Service<Catalog>().All<Place>()) {
        _locationPrefab->Clone<MapLocation>(*_locationPanel).SetPlace(*place);
    }
}

void WorldMapControl::ShowMenu() {
    Object().SetActive(true);
    PositionMapAtLocation(MS().campaignMenu->questMenu->GetCurrentLocation());
    for (const GameObject* pin : _locationPanel->Children()) {
        pin->Get<MapLocation>().UpdateVisibility();
    }
}

void WorldMapControl::HideMenu() {
    Object().SetActive(false);
}

void WorldMapControl::PositionMapAtLocation(MapLocation& location) {
    MS().campaignMenu->questMenu->SetCurrentLocation(location);
    // Clearing comes first: a passing label already on this pin would make ShowLocationLabel
    // return early, and the lasting label would never appear.
    ClearLocationLabels();
    ShowLocationLabel(location, 0);

    const Vec2 destination = location.Object().position;
    // A second move within 0.7 seconds would otherwise leave two tweens pulling the marker to
    // different places.
    CancelTweens(*_mapPin);
    TweenMoveLocal(*_mapPin, destination, kTravelSeconds, {.ease = Ease::InOutSine});
    _scrollView->GlideTo(destination, kTravelSeconds);
}

void WorldMapControl::ShowLocationLabel(MapLocation& location, float duration) {
    // Timed labels leave empty handles behind, which have to go before the search below
    // dereferences the rest.
    std::erase_if(_labels, [](const auto& label) { return !label; });
    GameObject& pin = location.Object();
    if (std::ranges::any_of(_labels, [&](const auto& label) { return label->IsWithin(pin); })) {
        return;
    }
    GameObject& label = _locationLabelPrefab->Clone(pin);
    label.GetComponentInChildren<Label>()->SetKey(location.NameKey(), location.GetPlace().name);
    _labels.emplace_back(&label);
    if (duration > 0) label.DestroyAfter(duration);
}

void WorldMapControl::ClearLocationLabels() {
    for (const Handle<GameObject>& label : _labels) {
        if (label) label->Destroy();
    }
    _labels.clear();
}

MapLocation& WorldMapControl::GetMapLocationByID(LocationID id) const {
    // Relies on SetPlace having named the pin's object with the same NameOf(id).
    return _locationPanel->Get<MapLocation>(NameOf(id));
}

}  // namespace tarnwick
