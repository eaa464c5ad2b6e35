#pragma once

#include <string>

#include "campaign/quests/location_id.h"
#include "engine/core/base_game_system.h"
#include "platform/input/pointer_listener.h"

namespace tarnwick {

class Image;
class Place;

/// A place's pin on the world map. A tap opens the location panel, also for a closed place.
class MapLocation : public BaseGameSystem, public PointerListener {
public:
    /// Also names the object after the place, and moves it there.
    void SetPlace(const Place& place);
    const Place& GetPlace() const { return *_place; }
    LocationID GetLocationID() const;
    std::string GetName() const;
    /// What the name is translated under; `GetPlace().name` is its English.
    std::string NameKey() const;
    std::string GetDescription() const;

    bool CanBeEntered() const;
    /// The pin's picture is seen only while the place can be entered.
    void UpdateVisibility();

    void Describe(Fields& fields) override;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

    Handle<Image> _image;
    const Place* _place = nullptr;
};

}  // namespace tarnwick
