/*
 * On each update that finds the pointer just released, makes one copy of the effect prefab and
 * sets that copy at the pointer's screen position.
 */
#include "presentation/battle/tap_effects.h"

#include "platform/input/pointer.h"
#include "platform/screens/screen_fields.h"
#include "platform/screens/template.h"

namespace tarnwick {

void TapEffects::Describe(Fields& fields) {
    fields.Required("tapEffectPrefab", _tapEffectPrefab);
}

void TapEffects::OnUpdate(float /*seconds*/) {
    const auto& pointer = GetScene().Service<Pointer>();
    if (!pointer.WasReleased()) return;
    _tapEffectPrefab->Clone(Object()).SetScreenPosition(pointer.Position());
}

}  // namespace tarnwick
