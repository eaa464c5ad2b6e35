#pragma once

#include <functional>
#include <vector>

#include "engine/core/base_game_system.h"
#include "platform/geometry/vec2.h"

namespace tarnwick {

class Encounter;
class Image;
class LocalMapClick;
class Place;
class Template;

/// One visit to a place: its picture, the hero's figure, and the points to which that can be sent.
/// A tap on the ground sends it elsewhere, and the point's action is then forgotten.
class LocalMapMenu : public BaseGameSystem {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void RenderLocation(const Place& place);
    /// Shows the points of the battles that are available now.
    void RenderEncounterPoints();
    bool Holds(const Encounter& battle) const;
    bool HasAvailableEncounter() const;

    // Each walks to its point, and publishes the arrival.
    /// Does nothing for a battle of another place.
    void MoveToBattle(Encounter& battle);
    void OpenShop();
    void OpenCraft();
    void MoveToJobBoard();

    void MoveToExit(std::function<void()> action);
    void StopWalking();

private:
    /// Its object is named after its battle's identifier.
    struct EncounterPoint {
        Encounter* battle;
        Handle<GameObject> object;
    };

    void AddEncounterPoint(Encounter& battle, bool mainQuestLine);
    void WalkTo(Vec2 spot, std::function<void()> action);
    void TapExit();

    /// Its object takes the taps on the ground.
    Handle<Image> _mapImage;
    Handle<LocalMapClick> _click;
    Handle<GameObject> _exitPoint;
    Handle<GameObject> _shopPoint;
    Handle<GameObject> _craftingSpot;
    Handle<GameObject> _jobBoardPoint;
    Handle<GameObject> _encounterHolder;
    const Template* _mainEncounterPrefab = nullptr;
    const Template* _sideEncounterPrefab = nullptr;
    Handle<GameObject> _player;

    const Place* _place = nullptr;
    std::vector<EncounterPoint> _encounterPoints;
};

}  // namespace tarnwick
