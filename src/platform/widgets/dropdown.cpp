/*
 * A tap builds the rows anew from `_options`, and the chosen row passes its index through Pick to
 * SetValue, which keeps `_value` and the label in step.
 */
#include "platform/widgets/dropdown.h"

#include <utility>

#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"

namespace tarnwick {

void Dropdown::Describe(Fields& fields) {
    fields("options", _options);
    fields("value", _value);
    fields("onChange", onChange);
    fields.Required("label", _label);
    fields.Required("popup", _popup);
    fields.Required("list", _list);
    fields.Required("row", _row);
}

void Dropdown::Offer(Operations& operations) {
    operations("Close", &Dropdown::Close);
}

void Dropdown::SetValue(int value) {
    // The lower bound is applied last: an empty list gives an upper bound of -1, which then
    // becomes 0. With three options, 5 becomes 2.
    _value = std::max(std::min(value, Count(_options) - 1), 0);
    _label->SetKey(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    _list->DestroyChildren();
    for (int i = 0; i < Count(_options); ++i) {
        GameObject& row = _row->Clone(*_list);
        row.name = "Option " + std::to_string(i);
        row.Get<Label>("Text").SetKey(_options[i]);
        row.At("Chosen").SetActive(i == _value);
        // The row's operation outlives this loop, so it copies the index and refers to the
        // dropdown by a handle.
        row.Get<Button>().onClick = [self = Handle(this), i] { self->Pick(i); };
    }
    _popup->SetActive(true);
}

void Dropdown::Close() {
    _popup->SetActive(false);
}

void Dropdown::Pick(int value) {
    Close();
    // Picking the present option just closes the popup.
    if (value == _value) return;
    SetValue(value);
    if (onChange) onChange();
}

}  // namespace tarnwick
