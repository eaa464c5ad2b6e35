#pragma once

#include <string>
#include <vector>

#include "platform/input/pointer_listener.h"
#include "platform/screens/operations.h"

namespace tarnwick {

class Label;
class Template;

/// A choice of one among some texts, which a tap lays out as rows named "Option 0" and so on.
class Dropdown : public Component, public PointerListener {
public:
    /// Runs when the player picks another option; not after `SetValue`.
    Operation onChange;

    int Value() const { return _value; }
    /// The position of an option; kept within the list.
    void SetValue(int value);

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void OnCreate() override { SetValue(_value); }
    void OnHidden() override { Close(); }
    void OnPointerClick(const PointerEvent& event) override;
    void Close();
    void Pick(int value);

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Label> _label;
    Handle<GameObject> _popup;
    Handle<GameObject> _list;
    /// A button with the children "Text", a label, and "Chosen", the mark of the present choice.
    const Template* _row = nullptr;
};

}  // namespace tarnwick
