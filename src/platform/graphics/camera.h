#pragma once

#include "platform/geometry/vec2.h"
#include "platform/scene/component.h"

namespace tarnwick {

/// Makes what is below its object a world of a given height that fills the screen.
class Camera : public Component {
public:
    static constexpr const char* kMainField = "height";
    void Describe(Fields& fields) override;

    Vec2 ScreenToWorld(Vec2 point) const;

    /// Jolts the view by up to `strength` units. Does nothing while a shake runs.
    void Shake(float seconds, float strength);
    bool IsShaking() const { return _shakeLeft > 0; }

private:
    void OnUpdate(float seconds) override;
    void OnHidden() override;

    float _shakeLeft = 0;
    float _strength = 0;
};

}  // namespace tarnwick
