#pragma once

#include <optional>
#include <vector>

#include "platform/geometry/vec2.h"
#include "platform/graphics/graphic.h"

namespace tarnwick {

struct Picture;

/// A ribbon through points of its object's space. Its picture runs along it from left to right.
class Line : public Graphic {
public:
    std::vector<Vec2> points;
    const Picture* picture = nullptr;
    float width = 4;
    /// The width at the last point, when the line tapers.
    std::optional<float> endWidth;
    /// With a dash length, the line is dashed and each dash shows the whole picture.
    float dash = 0;
    float gap = 0;
    bool additive = false;

    /// Makes the line a curve that is pulled towards `bend`.
    void SetCurve(Vec2 from, Vec2 bend, Vec2 to);

    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas) override;
};

}  // namespace tarnwick
