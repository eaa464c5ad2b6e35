/*
 * Works out particles from the clock at the moment of drawing. `Draw` asks `Now` for the time,
 * lets `EmitUpTo` make those born since the last drawing, drops the dead and places the rest with
 * `PoseOf`. A pose follows from the birth values and the age alone, so nothing is moved step by
 * step and skipped frames do not bend a path. `Play` clears the state, and the first `EmitUpTo`
 * after it seeds the chance and makes the burst.
 */
#include "platform/graphics/particles.h"

#include "platform/graphics/canvas.h"
#include "platform/screens/screen_fields.h"
#include "platform/time/keyframes.h"

namespace tarnwick {

void ReadValue(const Node& node, Catalog& catalog, Spread& value) {
    Vec2 pair;
    ReadValue(node, catalog, pair);
    // Either order may be written: [5, 2] becomes 2 to 5.
    value = {std::min(pair.x, pair.y), std::max(pair.x, pair.y)};
}

void Particles::Describe(Fields& fields) {
    fields.Required("picture", _picture);
    fields("color", color);
    fields("additive", _additive);
    fields("burst", _burst);
    fields("rate", _rate);
    fields("delay", _delay);
    fields("duration", _duration);
    fields("prewarm", _prewarm);
    fields("trail", _trail);
    fields("life", _life);
    fields("radius", _radius);
    fields("angle", _angle);
    fields("speed", _speed);
    fields("gravity", _gravity);
    fields("drag", _drag);
    fields("orbit", _orbit);
    fields("size", _size);
    fields("stretch", _stretch);
    fields("rotation", _rotation);
    fields("spin", _spin);
    fields("aligned", _aligned);
    fields("sizes", _sizes);
    fields("opacities", _opacities);
    fields("colors", _colors);
    // `Draw` looks up a keyframe in each of these lists for every particle.
    if (_sizes.empty() || _opacities.empty() || _colors.empty()) {
        fields.Entry().Fail("sizes, opacities and colors each need at least one value");
    }
}

void Particles::Play() {
    _startedAt = GetScene().clock.Now();
    _stoppedAt.reset();
    _emittedUpTo.reset();
    _particles.clear();
}

void Particles::Stop() {
    // A second call keeps the first moment. Particles due before it but not yet drawn are still
    // made by the next `Draw`.
    if (!_stoppedAt) _stoppedAt = Now();
}

double Particles::Now() const {
    const double sinceStart =
        static_cast<double>(GetScene().clock.Now() - _startedAt) / static_cast<double>(ToTicks(1));
    // In seconds, and negative while the delay runs. Prewarming starts one longest life ahead, so
    // the first drawing already finds the air full: with a delay of 2 and a longest life of 3,
    // time begins at 1.
    return sinceStart - _delay + (_prewarm ? _life.most : 0);
}

void Particles::Draw(Canvas& canvas) {
    const double now = Now();
    const Texture* texture = canvas.GetRenderer().TextureOf(*_picture, nullptr);
    if (now < 0 || !texture) return;
    EmitUpTo(now, canvas);
    // This comes after emitting, since a burst that is first drawn late may hold particles that
    // are already dead. It also keeps `fraction` below 1 and rules out a division by a life of 0.
    std::erase_if(_particles, [&](const Particle& one) { return now - one.born >= one.life; });

    // A particle's size is its width before stretching, and the height follows the picture: size
    // 10 with a picture of 40 by 20 gives 10 by 5.
    const Vec2 shape{_stretch, _picture->size.y / _picture->size.x};
    for (const Particle& particle : _particles) {
        const auto age = static_cast<float>(now - particle.born);
        const float fraction = age / particle.life;
        Color tint = color * KeyframeAt(_colors, fraction);
        tint.a *= KeyframeAt(_opacities, fraction);
        // A trail's particles stay where they were born, while others move along with the emitter.
        const Affine& emitter = _trail ? particle.birthplace : canvas.Place().matrix;
        canvas.DrawRect(emitter * PoseOf(particle, age),
                        Rect::Around({}, shape * (particle.size * KeyframeAt(_sizes, fraction))),
                        {.texture = texture, .color = tint, .additive = _additive});
    }
}

void Particles::EmitUpTo(double now, const Canvas& canvas) {
    const Placement& place = canvas.Place();
    if (!_emittedUpTo) {
        const std::string identity = Object().Path() + _picture->name;
        const auto where = static_cast<Ticks>(place.matrix.origin.x * 7 + place.matrix.origin.y);
        // The start and the place on the screen go into the seed, so that like emitters need not
        // look alike.
        _random = Random(std::hash<std::string>{}(identity) + (_startedAt + where + _burst));
        _lastOrigin = place.matrix.origin;
        // The burst is born at 0 and not at `now`, so one that is first seen late is shown at its
        // true age.
        for (int i = 0; i < _burst; ++i) Emit(0, place.rect, place.matrix);
    }
    // Those that would be dead by now are never made.
    const double from = std::max(_emittedUpTo.value_or(0), now - _life.most);
    const double to = std::min({now, _stoppedAt.value_or(now), _duration ? *_duration : now});
    // Births fall on whole multiples of 1 / `_rate`, whatever the frame rate. The start counts and
    // the end does not, so none is made twice: at a rate of 10, from 0.25 to 0.5 gives births at
    // 0.3 and 0.4, and leaves 0.5 to the next drawing.
    for (double count = std::ceil(from * _rate); _rate > 0 && count < to * _rate; ++count) {
        const double born = count / _rate;
        const auto along = static_cast<float>(now > from ? (born - from) / (now - from) : 1);
        Affine birthplace = place.matrix;
        // Spreads the births along the way the emitter went since the last drawing. Otherwise a
        // fast trail would come in clumps.
        birthplace.origin = Lerp(_lastOrigin, place.matrix.origin, along);
        Emit(born, place.rect, birthplace);
    }
    _emittedUpTo = now;
    _lastOrigin = place.matrix.origin;
}

void Particles::Emit(double born, const Rect& area, const Affine& birthplace) {
    // One direction serves both the offset and the velocity, so particles fly outwards from their
    // spot. The rolls come from one sequence, so changing their order or number changes every
    // later particle of the same seed.
    const Vec2 direction = Vec2::FromAngle(Roll(_angle));
    const Vec2 spot = area.At({Roll({0, 1}), Roll({0, 1})});
    _particles.push_back({born, Roll(_life), spot + direction * Roll(_radius),
                          direction * Roll(_speed), Roll(_size), Roll(_rotation), Roll(_spin),
                          birthplace});
}

Affine Particles::PoseOf(const Particle& particle, float age) const {
    const float speedLeft = std::exp(-_drag * age);
    // The distance covered per unit of speed while the speed decays: with a drag of 2, it is about
    // 0.43 after one second instead of 1. Without drag the formula would divide by 0, and the
    // distance is simply the age.
    const float travel = _drag > 0 ? (1 - speedLeft) / _drag : age;
    const Vec2 point = particle.start + particle.velocity * travel + _gravity * (age * age / 2);
    const float heading = _aligned ? (particle.velocity * speedLeft + _gravity * age).Angle() : 0;
    // The left matrix swings the whole path around the emitter's origin, and the right one turns
    // the particle about its own centre.
    return Affine::From({}, _orbit * age, {1, 1}) *
           Affine::From(point, heading + particle.rotation + particle.spin * age, {1, 1});
}

}  // namespace tarnwick
