/*
 * Builds a walkable area from a MapConfig and swaps it for another when the figure goes through a
 * door. LocalMapGenerator loads its configured first area on start; GenerateMap then clears the
 * old children, clones a new figure and rewires both door buttons. A click on a door starts a
 * walk, and its arrival calls PassThrough, which may load the door's target and so begin the cycle
 * again.
 */
#include "campaign/world/map_prototype.h"

#include "platform/graphics/image.h"
#include "platform/graphics/pictures.h"
#include "platform/paths/path_agent.h"
#include "platform/screens/screen_fields.h"
#include "platform/widgets/button.h"

namespace tarnwick {
namespace {

/// A figure that comes to rest further from a door than this has not reached it.
constexpr float kDoorReach = 2;

}  // namespace

void MapDoor::Describe(Fields& fields) {
    fields("targetAreaId", targetAreaId);
    fields.Required("localPost", localPost);
}

void MapPoint::Describe(Fields& fields) {
    fields.Required("pointSprite", pointSprite);
    fields.Required("localPost", localPost);
}

void MapConfig::Describe(Fields& fields) {
    fields.Required("areaId", areaId);
    fields.Required("fullBg", fullBg);
    fields.Required("pathImage", pathImage);
    fields.Required("pathOutline", pathOutline);
    fields.Required("mapEntry", mapEntry);
    fields.Required("mapExit", mapExit);
    fields("mapObstacles", mapObstacles);
}

void TempMapDatabase::Describe(Fields& fields) {
    fields.Required("mapDatabase", _mapDatabase);
    for (const MapConfig& config : _mapDatabase) {
        // The lookup returns the first entry with an id, so a later duplicate gets back another
        // entry's address and is reported.
        if (getMapConfig(config.areaId) == &config) continue;
        fields.Entry().At("mapDatabase").Fail("has the area \"" + config.areaId + "\" twice");
    }
}

const MapConfig* TempMapDatabase::getMapConfig(std::string_view areaId) const {
    const auto found = std::ranges::find(_mapDatabase, areaId, &MapConfig::areaId);
    // The pointer leads into the vector, so it holds only while _mapDatabase is left unchanged.
    return found == _mapDatabase.end() ? nullptr : &*found;
}

void CanvasClick::OnArrival(const std::function<void()>& action) {
    GetScene().log.Info("On Reach");
    LocalMapClick::OnArrival(action);
}

void LocalMapGenerator::Describe(Fields& fields) {
    fields.Required("database", _database);
    fields.Required("playerPrefab", _playerPrefab);
    fields.Required("clickListener", _clickListener);
    fields.Required("entryBtn", _entryBtn);
    fields.Required("exitBtn", _exitBtn);
    fields.Required("debugConfigId", _debugConfigId);
}

void LocalMapGenerator::OnStart() {
    LoadMap(_debugConfigId);
}

void LocalMapGenerator::LoadMap(std::string_view areaId) {
    if (const MapConfig* config = _database->getMapConfig(areaId)) GenerateMap(*config);
}

void LocalMapGenerator::GenerateMap(const MapConfig& config) {
    // This also removes the previous figure, which is why _currentPlayer and the listener's agent
    // are both set anew below.
    Object().DestroyChildren();
    AddPicture(*config.fullBg, {});
    AddPicture(*config.pathImage, {});

    _currentPlayer = &_playerPrefab->Clone(Object());
    _currentPlayer->position = config.mapEntry.localPost;
    _clickListener->mAgent = &_currentPlayer->Get<PathAgent>();
    // Obstacles are added as pictures only; the empty second argument means that they cut nothing
    // out of the walkable area.
    _clickListener->mAgent->area = WalkableArea(config.pathOutline, {});

    PlaceDoor(*_entryBtn, config.mapEntry);
    PlaceDoor(*_exitBtn, config.mapExit);
    for (const MapPoint& point : config.mapObstacles)
        AddPicture(*point.pointSprite, point.localPost);
}

void LocalMapGenerator::AddPicture(const Picture& picture, Vec2 position) {
    GameObject& object = Object().AddChild(picture.name);
    object.position = position;
    object.size = picture.size;
    object.AddComponent<Image>().picture = &picture;
}

void LocalMapGenerator::PlaceDoor(Button& button, const MapDoor& door) {
    button.Object().SetWorldPosition(door.localPost);
    // The door is captured by value, so the button keeps its own copy whatever becomes of the
    // config. Assigning onClick drops the handler of the previous area.
    button.onClick = [self = Handle(this), &button, door] {
        self->_clickListener->MoveTo(button.Object().ScreenPosition(),
                                     [self, door] { self->PassThrough(door); });
    };
}

void LocalMapGenerator::PassThrough(const MapDoor& door) {
    // A walk may end short of the door, so arrival alone does not count. With the door at (10, 0),
    // a figure at (12, 0) is exactly 2 away and passes, while one at (13, 0) stays in this area.
    if (Distance(_currentPlayer->position, door.localPost) <= kDoorReach) {
        LoadMap(door.targetAreaId);
    }
}

void MoveButtonToWorldPost::Describe(Fields& fields) {
    fields.Required("mBttn", _button);
    fields.Required("mPost", _post);
}

void MoveButtonToWorldPost::OnStart() {
    // The position is taken once; if the post moves later, the button does not follow.
    _button->SetWorldPosition(_post->WorldPosition());
}

}  // namespace tarnwick
