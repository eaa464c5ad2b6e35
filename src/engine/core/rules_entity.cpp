/*
 * Finds the battle control through the scene and reaches the bus and the menus by way of it, while
 * chance comes from the scene itself.
 */
#include "engine/core/rules_entity.h"

#include "engine/battle/game_control.h"
#include "platform/scene/scene.h"

namespace tarnwick {

GameControl& RulesEntity::FindGameControl() const {
    // Remembered so that later calls of `GC()` skip the search; when it throws, nothing is stored.
    _gc = &Required(CentralControl::Of(GetScene()).gc);
    return *_gc;
}

EventBus& RulesEntity::GetBus() const {
    return GC().Bus;
}

MenuServices& RulesEntity::Menus() const {
    return GC().Menus();
}

Random& RulesEntity::Chance() const {
    return GetScene().random;
}

}  // namespace tarnwick
