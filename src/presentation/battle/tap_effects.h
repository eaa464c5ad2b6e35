#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

class Template;

/// Plays a small effect wherever the pointer is let go, in battles and menus alike.
class TapEffects : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate(float seconds) override;

    const Template* _tapEffectPrefab = nullptr;
};

}  // namespace tarnwick
