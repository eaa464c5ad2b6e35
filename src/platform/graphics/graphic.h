#pragma once

#include "platform/graphics/color.h"
#include "platform/scene/component.h"

namespace tarnwick {

/// A component that draws something in a colour.
class Graphic : public Component {
public:
    Color color;
};

}  // namespace tarnwick
