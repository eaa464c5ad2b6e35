/*
 * The fill becomes the bar's right anchor, and Describe applies it once both fields are read.
 */
#include "platform/widgets/progress_bar.h"

#include "platform/screens/screen_fields.h"

namespace tarnwick {

void ProgressBar::Describe(Fields& fields) {
    fields.Required("bar", _bar);
    fields("value", _fill);
    SetFill(_fill);
}

void ProgressBar::SetFill(float fill) {
    // NaN fails the comparison and becomes 0.
    _fill = fill > 0 ? std::min(fill, 1.0F) : 0;
    _bar->anchorMax.x = _fill;
}

}  // namespace tarnwick
