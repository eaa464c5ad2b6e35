#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

/// A developer's aid: holding A slows the game down, S speeds it up and D puts it back.
class TimeController : public Component {
public:
    /// The change of the time scale in each frame.
    float difference = 0.01F;

private:
    void OnUpdate(float seconds) override;
};

}  // namespace tarnwick
