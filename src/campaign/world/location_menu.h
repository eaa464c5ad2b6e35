#pragma once

#include "meta/hub/menu.h"

namespace tarnwick {

class Button;
class Image;
class Label;
class MapLocation;
struct MapLocationExpandedEvent;

/// Tells of one place, and leads into it if it is open.
class LocationMenu : public Menu {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void OnStart() override;
    void OnLocationExpanded(const MapLocationExpandedEvent& expanded);
    void EnterLocation();

    Handle<Label> _titleText;
    Handle<Label> _infoText;
    Handle<Image> _viewImage;
    Handle<Button> _enterLocationButton;
    Handle<GameObject> _lockImage;
    Handle<MapLocation> _maplocation;
};

}  // namespace tarnwick
