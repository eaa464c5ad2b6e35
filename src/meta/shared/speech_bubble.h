#pragma once

namespace tarnwick {

class GameObject;

/// Lets a shopkeeper's speech bubble fade in after a moment, and out again.
void SpeakBriefly(GameObject& bubble);

}  // namespace tarnwick
