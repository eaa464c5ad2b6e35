#pragma once

namespace tarnwick {

class ComponentTypes;

/// The card views and the battle screen, under the names by which screens know them.
void AddPresentationComponents(ComponentTypes& types);

}  // namespace tarnwick
