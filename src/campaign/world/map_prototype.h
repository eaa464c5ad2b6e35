#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "campaign/world/local_map_click.h"
#include "platform/paths/walkable_area.h"

// A prototype of local maps that are generated from data and lead to each other by doors. These
// components act only where a screen carries them, and none of the game's screens does.

namespace tarnwick {

class Button;
class Template;
struct Picture;

struct MapDoor {
    /// Empty for a door that leads nowhere.
    std::string targetAreaId;
    Vec2 localPost;

    void Describe(Fields& fields);
};

struct MapPoint {
    const Picture* pointSprite = nullptr;
    Vec2 localPost;

    void Describe(Fields& fields);
};

struct MapConfig {
    std::string areaId;
    const Picture* fullBg = nullptr;
    const Picture* pathImage = nullptr;
    /// The outline of `pathImage`, which is the walkable area.
    Polygon pathOutline;
    MapDoor mapEntry;
    MapDoor mapExit;
    std::vector<MapPoint> mapObstacles;

    void Describe(Fields& fields);
};

class TempMapDatabase : public Component {
public:
    /// Null when there is no such area.
    const MapConfig* getMapConfig(std::string_view areaId) const;

    void Describe(Fields& fields) override;

private:
    std::vector<MapConfig> _mapDatabase;
};

/// A `LocalMapClick` that logs its arrivals.
class CanvasClick : public LocalMapClick {
    void OnArrival(const std::function<void()>& action) override;
};

/// Builds one area at a time below its object.
class LocalMapGenerator : public Component {
public:
    /// Does nothing for an area that the database does not have.
    void LoadMap(std::string_view areaId);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void GenerateMap(const MapConfig& config);
    void AddPicture(const Picture& picture, Vec2 position);
    void PlaceDoor(Button& button, const MapDoor& door);
    void PassThrough(const MapDoor& door);

    Handle<TempMapDatabase> _database;
    const Template* _playerPrefab = nullptr;
    Handle<CanvasClick> _clickListener;
    Handle<Button> _entryBtn;
    Handle<Button> _exitBtn;
    std::string _debugConfigId;
    Handle<GameObject> _currentPlayer;
};

/// Puts one object where another stands when the scene starts.
class MoveButtonToWorldPost : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<GameObject> _button;
    Handle<GameObject> _post;
};

}  // namespace tarnwick
