#pragma once

#include "platform/scene/component.h"

namespace tarnwick {

/// Stretches an object over a part of its parent's width, from the left.
class ProgressBar : public Component {
public:
    /// Kept between 0 and 1.
    void SetFill(float fill);
    float Fill() const { return _fill; }

    void Describe(Fields& fields) override;

private:
    Handle<GameObject> _bar;
    float _fill = 0;
};

}  // namespace tarnwick
