/*
 * Changes the scene clock's time scale by a fixed step per update while keys are held and nothing
 * has the keyboard focus. The scale stops at 0, and the reset is applied last, so it wins.
 */
#include "platform/time/time_controller.h"

#include <algorithm>

#include "platform/input/keyboard.h"
#include "platform/scene/scene.h"

namespace tarnwick {

void TimeController::OnUpdate(float /*seconds*/) {
    const auto& keyboard = GetScene().Service<Keyboard>();
    if (keyboard.focus) return;
    float& scale = GetScene().clock.timeScale;
    if (keyboard.IsHeld(Key::A)) scale = std::max(scale - difference, 0.0F);
    if (keyboard.IsHeld(Key::S)) scale += difference;
    if (keyboard.IsHeld(Key::D)) scale = 1;
}

}  // namespace tarnwick
