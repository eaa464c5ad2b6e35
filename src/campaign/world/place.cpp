/*
 * Reads the places and their maps from content files and checks that they fit together. It works
 * in two passes: AddPlaces first registers the places from their own list, and the deferred
 * ReadWorldMap then resolves each landmark to one of them and fills in its position and local map.
 * The second pass depends on the first, because it looks places up by their locationID.
 */
#include "campaign/world/place.h"

#include "meta/shared/authored_entries.h"
#include "meta/shops/shop_definition.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

// Fewer than three corners enclose no ground, so two points, for instance, are reported as an
// error under the field's name.
Polygon ReadPolygon(Fields& fields, std::string_view name) {
    Polygon corners;
    fields.Required(name, corners);
    if (Count(corners) < 3) fields.Entry().At(name).Fail("needs at least three corners");
    return corners;
}

struct Obstacle {
    Polygon outline;

    void Describe(Fields& fields) {
        fields.Raw("look");  // For the painter.
        outline = ReadPolygon(fields, "outline");
    }
};

WalkableArea ReadWalkableArea(Fields& fields) {
    std::vector<Obstacle> obstacles;
    fields("obstacles", obstacles);
    std::vector<Polygon> outlines;
    for (Obstacle& obstacle : obstacles) outlines.push_back(std::move(obstacle.outline));
    return {ReadPolygon(fields, "walkable"), std::move(outlines)};
}

/// Gives the place its position on the world map, and its local map.
void ReadGeometry(Place& place, const Node& landmark, Catalog& catalog, ContentFiles& files) {
    Fields fields(landmark, catalog);
    std::string mapName;
    // The caller has already used this key to find the place; it is named here so that
    // RejectUnknown does not take it for a stray one.
    fields.Raw("locationID");
    fields.Required("position", place.position);
    fields.Required("map", mapName);
    fields.RejectUnknown();

    const Node& map = files.File("maps/" + mapName + ".yaml");
    const Node& owner = map.At("locationID");
    // The link is checked from both ends: the landmark names a map file, and that file has to name
    // the same place. This catches a landmark that points to another place's map.
    if (&catalog.Resolve<Place>(owner) != &place) owner.Fail("is not the place that has this map");
    ReadValue(map, catalog, place.map);
}

void ReadWorldMap(const Node& landmarks, Catalog& catalog, ContentFiles& files) {
    for (const Node& landmark : landmarks.Items()) {
        ReadGeometry(catalog.Resolve<Place>(landmark.At("locationID")), landmark, catalog, files);
    }
    for (const std::string_view name : EnumNames<LocationID>()) {
        const Place* place = catalog.Find<Place>(name);
        // A null picture shows that no landmark has supplied the map, so this finds both a missing
        // place and one left out of the world map.
        if (!place || !place->map.picture) landmarks.Fail("lacks " + std::string(name));
    }
}

}  // namespace

void LocalMap::Describe(Fields& fields) {
    fields.Raw("locationID");
    fields.Raw("size");  // For the painter.
    fields.Required("picture", picture);
    walkable = ReadWalkableArea(fields);
    fields.Required("start", start);
    fields.Required("exit", exit);
    fields.Required("encounters", encounterSpots);
    fields("shop", shopSpot);
    fields("crafting", craftingSpot);
    fields("jobBoard", jobBoardSpot);

    const auto expectWalkable = [&](std::string_view name, std::optional<Vec2> spot) {
        // An optional spot that is absent passes; one that is given has to lie on walkable ground,
        // or the figure could not be sent to it.
        if (spot && !walkable.Contains(*spot)) fields.Entry().At(name).Fail("is not walkable");
    };
    expectWalkable("start", start);
    expectWalkable("exit", exit);
    for (Vec2 spot : encounterSpots) expectWalkable("encounters", spot);
    expectWalkable("shop", shopSpot);
    expectWalkable("crafting", craftingSpot);
    expectWalkable("jobBoard", jobBoardSpot);
}

void Place::Describe(Fields& fields) {
    fields.Required("locationID", locationID);
    fields.Required("name", name);
    fields.Required("description", description);
    fields.Required("view", view);
    fields("shop", shop);
    // The map is not filled by this method but by ReadGeometry, so the condition is handed over as
    // a function instead of being worked out here.
    fields.Expect(
        "shop", [this] { return !shop || map.shopSpot; }, "has no spot on the local map");
}

void AddPlaces(Scene& scene, Catalog& catalog, ContentFiles& files) {
    std::vector<const Node*> entries;
    for (const Node& entry : files.File("campaign/places.yaml").Items()) entries.push_back(&entry);
    AddAuthoredEntries<Place>(scene, catalog, entries, "locationID");
    // The callback holds references, so the catalog and the files must both live until it has run.
    catalog.ReadLater([&catalog, &files] {
        ReadWorldMap(files.File("maps/world.yaml").At("places"), catalog, files);
    });
}

}  // namespace tarnwick
