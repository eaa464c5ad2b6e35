#pragma once

#include <optional>
#include <vector>

#include "platform/base/random.h"
#include "platform/geometry/affine.h"
#include "platform/graphics/graphic.h"
#include "platform/time/clock.h"

namespace tarnwick {

class Catalog;
class Node;
struct Picture;

/// A number that each particle draws for itself: written as one number or as `[least, most]`.
struct Spread {
    float least = 0;
    float most = 0;
};
void ReadValue(const Node& node, Catalog& catalog, Spread& value);

/// Emits particles from the moment its object is shown. They are worked out only when they are
/// drawn, from a source of chance of their own, so they cost nothing unseen and change nothing.
class Particles : public Graphic {
public:
    /// Starts again from the beginning.
    void Play();
    /// Emits no more; the particles in the air live on.
    void Stop();

    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas) override;

private:
    struct Particle {
        double born;
        float life;
        Vec2 start;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        /// The emitter's place at the birth, which a trail's particle stays with.
        Affine birthplace;
    };

    void OnShown() override { Play(); }
    double Now() const;
    float Roll(Spread spread) { return _random.Range(spread.least, spread.most); }
    void EmitUpTo(double now, const Canvas& canvas);
    void Emit(double born, const Rect& area, const Affine& birthplace);
    Affine PoseOf(const Particle& particle, float age) const;

    const Picture* _picture = nullptr;
    bool _additive = true;
    int _burst = 0;
    float _rate = 0;
    float _delay = 0;
    std::optional<float> _duration;
    bool _prewarm = false;
    bool _trail = false;
    Spread _life{1, 1};
    Spread _radius;
    Spread _angle{0, 360};
    Spread _speed;
    Vec2 _gravity;
    float _drag = 0;
    float _orbit = 0;
    Spread _size{10, 10};
    float _stretch = 1;
    Spread _rotation;
    Spread _spin;
    bool _aligned = false;
    std::vector<float> _sizes{1};
    std::vector<float> _opacities{1, 1, 0};
    std::vector<Color> _colors{Color{}};

    Random _random{0};
    std::vector<Particle> _particles;
    Ticks _startedAt = 0;
    std::optional<double> _stoppedAt;
    /// Seconds since the start up to which particles have been emitted; nothing before the first.
    std::optional<double> _emittedUpTo;
    Vec2 _lastOrigin;
};

}  // namespace tarnwick
