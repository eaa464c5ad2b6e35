/*
 * Reaches the event bus through the game control, so using it throws when the scene lacks that
 * service.
 */
#include "engine/core/base_game_system.h"

#include "engine/battle/game_control.h"

namespace tarnwick {

EventBus& BaseGameSystem::GetBus() const {
    return GC().Bus;
}

}  // namespace tarnwick
