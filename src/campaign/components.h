#pragma once

namespace tarnwick {

class ComponentTypes;

/// The components of the campaign and the side modes, by the names under which screens use them.
void AddCampaignComponents(ComponentTypes& types);

}  // namespace tarnwick
