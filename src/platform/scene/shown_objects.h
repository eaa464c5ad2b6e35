#pragma once

#include <vector>

#include "platform/scene/transform.h"

namespace tarnwick {

class GameObject;

/// An object on the screen, with all that it inherits from those above it.
struct ShownObject {
    GameObject* object = nullptr;
    Placement placement;
    /// The part of the screen to which it is confined.
    Rect clip;
    float opacity = 1;
    float brightness = 1;
    int order = 0;
};

/// The shown objects with components that can be seen, from back to front.
std::vector<ShownObject> ObjectsToDraw(GameObject& root);
/// The shown objects with components that the pointer can reach, from back to front.
std::vector<ShownObject> ObjectsToHit(GameObject& root);

}  // namespace tarnwick
