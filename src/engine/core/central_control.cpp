/*
 * Finds the service holder by searching down from the scene's root, and turns a missing holder or
 * service into a `std::logic_error`.
 */
#include "engine/core/central_control.h"

#include <stdexcept>

#include "platform/scene/game_object.h"

namespace tarnwick {

CentralControl& CentralControl::Of(const Scene& scene) {
    return Required(scene.Root().GetComponentInChildren<CentralControl>());
}

void ThrowMissingService() {
    throw std::logic_error("A service of the game was asked for, but the scene does not have it");
}

}  // namespace tarnwick
