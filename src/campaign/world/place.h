#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/quests/location_id.h"
#include "platform/paths/walkable_area.h"
#include "platform/scene/entity.h"

namespace tarnwick {

class Catalog;
class ContentFiles;
class Fields;
class ShopDefinition;
struct Picture;

/// A place's picture, with the ground that can be walked and the spots on it.
struct LocalMap {
    const Picture* picture = nullptr;
    WalkableArea walkable;
    Vec2 start;
    Vec2 exit;
    std::vector<Vec2> encounterSpots;
    std::optional<Vec2> shopSpot;
    std::optional<Vec2> craftingSpot;
    std::optional<Vec2> jobBoardSpot;

    void Describe(Fields& fields);
};

/// One of the places of the world map. There is one for each `LocationID`, under that name.
class Place : public Entity {
public:
    static constexpr std::string_view kContentKind = "place";

    LocationID locationID = LocationID::PortHaven;
    /// In English; a translation takes their place.
    std::string name;
    std::string description;
    /// What a traveller sees on arriving.
    const Picture* view = nullptr;
    /// May be null.
    ShopDefinition* shop = nullptr;

    /// On the world map.
    Vec2 position;
    LocalMap map;

    void Describe(Fields& fields);
};

/// Adds the places of "campaign/places.yaml", each with its geometry from the folder "maps".
void AddPlaces(Scene& scene, Catalog& catalog, ContentFiles& files);

}  // namespace tarnwick
