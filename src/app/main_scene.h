#pragma once

namespace tarnwick {

class ComponentTypes;

/// The battle control, and the `CentralControl` that connects the main scene's services.
void AddServiceComponents(ComponentTypes& types);

}  // namespace tarnwick
