/*
 * Moves an object's position, rotation, scale and opacity through lists of values, and destroys an
 * object after a set time. Play sets the clock back and applies the start; OnUpdate then advances
 * the clock and hands Apply a fraction of the run. An empty list leaves its property alone.
 */
#include "platform/graphics/animation.h"

#include <utility>

#include "platform/screens/screen_fields.h"
#include "platform/time/keyframes.h"

namespace tarnwick {

void Animation::Describe(Fields& fields) {
    fields("offset", _offsets);
    fields("rotation", _rotations);
    fields("scale", _scales);
    fields("opacity", _opacities);
    fields("seconds", _seconds);
    fields("delay", _delay);
    fields("ease", _ease);
    fields("loop", _loop);
    fields("playOnShow", _playOnShow);
    // OnUpdate divides by this. The default is 1, so a value that fails was authored and At finds
    // it.
    if (_seconds <= 0) fields.Entry().At("seconds").Fail("must be above 0");
}

void Animation::Offer(Operations& operations) {
    operations("Play", &Animation::Play);
}

void Animation::OnShown() {
    if (_playOnShow) Play();
}

void Animation::Play() {
    _playing = true;
    // Time below 0 is the delay, during which the values for fraction 0 stay in place.
    _time = -_delay;
    Apply(0);
}

void Animation::OnUpdate(float seconds) {
    if (!_playing) return;
    _time += seconds;
    if (_time < 0) return;
    if (_loop == AnimationLoop::Once) {
        _playing = _time < _seconds;
        return Apply(_time / _seconds);
    }
    _time = std::fmod(_time, _loop == AnimationLoop::PingPong ? 2 * _seconds : _seconds);
    // With 2 seconds, PingPong at time 3 gives 1 - |1 - 1.5| = 0.5, on the way back. Repeat stays
    // below one run, where this is simply time / seconds.
    Apply(1 - std::abs(1 - _time / _seconds));
}

void Animation::Apply(float fraction) {
    const float eased = Eased(_ease, fraction);
    GameObject& object = Object();
    if (!_offsets.empty()) {
        const Vec2 offset = KeyframeAt(_offsets, eased);
        // Only the change since the last call is added, so other movement of the object is kept:
        // offset 3 and then 5 adds 2.
        object.position += offset - std::exchange(_addedOffset, offset);
    }
    if (!_rotations.empty()) {
        const float rotation = KeyframeAt(_rotations, eased);
        object.rotation += rotation - std::exchange(_addedRotation, rotation);
    }
    if (!_scales.empty()) object.scale = KeyframeAt(_scales, eased);
    if (!_opacities.empty()) object.opacity = KeyframeAt(_opacities, eased);
}

void Lifetime::Describe(Fields& fields) {
    fields.Required("seconds", _seconds);
}

void Lifetime::OnStart() {
    Object().DestroyAfter(_seconds);
}

}  // namespace tarnwick
