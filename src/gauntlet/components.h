#pragma once

namespace tarnwick {

class ComponentTypes;

/// The Gauntlet's components, by the names under which screens use them.
void AddGauntletComponents(ComponentTypes& types);

}  // namespace tarnwick
