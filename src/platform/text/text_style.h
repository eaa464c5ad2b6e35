#pragma once

#include "platform/geometry/vec2.h"
#include "platform/graphics/color.h"
#include "platform/text/font_metrics.h"

namespace tarnwick {

class Fields;

struct TextStyle {
    Font font = Font::Text;
    float size = 16;
    /// How far the text may shrink to fit its rectangle, as a fraction of `size`.
    float shrinkTo = 0.6F;
    bool wrap = true;
    /// The point of the rectangle to which the text keeps.
    Vec2 align{0.5F, 0.5F};
    /// From baseline to baseline, as a fraction of the size.
    float lineHeight = 1.2F;
    Color color;
    /// The outline's thickness, as a fraction of the size.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};

    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

}  // namespace tarnwick
