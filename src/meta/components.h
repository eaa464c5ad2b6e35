#pragma once

namespace tarnwick {

class ComponentTypes;

/// The components of the start-up scene and the menus.
void AddMetaComponents(ComponentTypes& types);

}  // namespace tarnwick
