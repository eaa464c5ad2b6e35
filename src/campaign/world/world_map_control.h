#pragma once

#include <vector>

#include "campaign/quests/location_id.h"
#include "engine/core/base_game_system.h"

namespace tarnwick {

class MapLocation;
class PanView;
class Template;

/// The world map, with a pin for each place and a marker where the hero stands.
class WorldMapControl : public BaseGameSystem {
public:
    /// How long the map and the marker take to reach a place.
    static constexpr float kTravelSeconds = 0.7F;

    void Describe(Fields& fields) override;

    void ShowMenu();
    void HideMenu();
    /// Also records that the hero stands there, which saves the slot.
    void PositionMapAtLocation(MapLocation& location);
    /// With a duration of 0 the label stays until the hero moves on. A pin has one label at most.
    void ShowLocationLabel(MapLocation& location, float duration);
    MapLocation& GetMapLocationByID(LocationID id) const;

private:
    void OnCreate() override;
    void ClearLocationLabels();

    Handle<GameObject> _locationPanel;
    const Template* _locationPrefab = nullptr;
    const Template* _locationLabelPrefab = nullptr;
    Handle<PanView> _scrollView;
    Handle<GameObject> _mapPin;

    std::vector<Handle<GameObject>> _labels;
};

}  // namespace tarnwick
