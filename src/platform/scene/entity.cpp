/*
 * Passes an entity's requests on to its scene: destruction waits in the scene's list, and delayed
 * calls wait on its clock or frame list.
 */
#include "platform/scene/entity.h"

#include <stdexcept>

#include "platform/scene/scene.h"

namespace tarnwick {

void ThrowEmptyHandle() {
    throw std::logic_error("Followed a reference to an object that is gone or was never set");
}

void Entity::Destroy() {
    // A second entry in `_doomed` would release the same slot twice.
    if (_destroyed) return;
    _destroyed = true;
    _scene->_doomed.push_back(this);
}

void Entity::DestroyAfter(float seconds) {
    _scene->clock.DestroyAfter(seconds, *this);
}

void Entity::After(float seconds, std::function<void()> call) {
    _scene->clock.After(seconds, *this, std::move(call));
}

void Entity::AfterFrames(int frames, std::function<void()> call) {
    _scene->_frameWaits.push_back({frames, this, std::move(call)});
}

}  // namespace tarnwick
