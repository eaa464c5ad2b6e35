#pragma once

// All that a component's `Describe` and `Offer` need: the kinds of field that screens add.

#include "platform/content/fields.h"
#include "platform/graphics/color.h"
#include "platform/scene/game_object.h"
#include "platform/screens/operations.h"
#include "platform/screens/template.h"

namespace tarnwick {

struct AudioClip;
struct Picture;

/// `[x, y]`, or one number for both.
void ReadValue(const Node& node, Catalog& catalog, Vec2& value);
/// `[left, top, right, bottom]`, `[sides, top and bottom]`, or one number for all.
void ReadValue(const Node& node, Catalog& catalog, Margins& value);
/// A colour of the theme, `"#rrggbb"` or `"#rrggbbaa"`; or `[colour, opacity]`.
void ReadValue(const Node& node, Catalog& catalog, Color& value);
void ReadValue(const Node& node, Catalog& catalog, const Picture*& value);
void ReadValue(const Node& node, Catalog& catalog, const AudioClip*& value);
/// `Name`, `Name(3)` or `Path/To/Object.Name`; or a list of these. Without a path it is the
/// operation of the nearest component, on the object or above it, that offers the name.
void ReadValue(const Node& node, Catalog& catalog, Operation& value);

/// A point of a rectangle, in fractions: `[x, y]`, or a name such as `Center`, `Top` or `TopLeft`.
void ReadRectPoint(Fields& fields, std::string_view name, Vec2& value);

/// The object at the path in `node`, looked for below the object being read and then below each
/// object above it in turn. The path "." is that object itself.
GameObject& ResolveObject(const Node& node, Catalog& catalog);

void ReadValue(const Node& node, Catalog& catalog, Handle<GameObject>& value);

template <std::derived_from<Component> T>
void ReadValue(const Node& node, Catalog& catalog, Handle<T>& value) {
    value = ResolveObject(node, catalog).GetComponent<T>();
    if (!value) node.Fail("\"" + node.Text() + "\" lacks the component that this field needs");
}

}  // namespace tarnwick
