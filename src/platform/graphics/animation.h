#pragma once

#include <vector>

#include "platform/geometry/vec2.h"
#include "platform/scene/component.h"
#include "platform/time/ease.h"

namespace tarnwick {

TARNWICK_ENUM(AnimationLoop, Once, Repeat, PingPong)

/// Runs its object through evenly spaced values whenever it is shown: a pulse, a spin, a bob, a
/// fade. Offsets and rotations are added to the object's own; scale and opacity are set.
class Animation : public Component {
public:
    /// Starts again from the beginning.
    void Play();

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void OnShown() override;
    void OnUpdate(float seconds) override;
    void Apply(float fraction);

    std::vector<Vec2> _offsets;
    std::vector<float> _rotations;
    std::vector<Vec2> _scales;
    std::vector<float> _opacities;
    float _seconds = 1;
    float _delay = 0;
    Ease _ease = Ease::InOutSine;
    AnimationLoop _loop = AnimationLoop::Once;
    bool _playOnShow = true;

    bool _playing = false;
    float _time = 0;
    Vec2 _addedOffset;
    float _addedRotation = 0;
};

/// Destroys its object some time after it was made: for an effect that nobody keeps track of.
class Lifetime : public Component {
public:
    static constexpr const char* kMainField = "seconds";
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    float _seconds = 0;
};

}  // namespace tarnwick
