/*
 * Reads a text style from its fields. A named theme style is copied whole before the single fields
 * are read, so that these can override it.
 */
#include "platform/text/text_style.h"

#include "platform/screens/screen_fields.h"
#include "platform/screens/theme.h"

namespace tarnwick {

void TextStyle::Describe(Fields& fields) {
    if (const Node* name = fields.Raw("style")) {
        const Theme& theme = fields.GetCatalog().origin->GetScene().Service<Theme>();
        const TextStyle* base = theme.FindStyle(name->Text());
        if (!base) name->Fail("the theme has no style \"" + name->Text() + "\"");
        *this = *base;
    }
    fields("font", font);
    fields("size", size);
    fields("shrinkTo", shrinkTo);
    fields("wrap", wrap);
    ReadRectPoint(fields, "align", align);
    fields("lineHeight", lineHeight);
    fields("color", color);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    // The layout divides the box by the size, and size * shrinkTo is the floor at which its
    // shrinking ends.
    if (size <= 0 || shrinkTo <= 0) fields.Entry().Fail("size and shrinkTo must be above 0");
}

}  // namespace tarnwick
