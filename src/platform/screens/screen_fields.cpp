/*
 * Turns the text and lists of a screen file into the values that components hold: points, colours,
 * pictures, sounds, objects and operations. Whatever refers to something else is looked up from
 * the catalog's origin, the object being read, either through the services of its scene or by
 * climbing from it towards the root. Names are resolved while the field is read, so a wrong one
 * fails there, at its node, and not when it is first used.
 */
#include "platform/screens/screen_fields.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/audio/audio.h"
#include "platform/graphics/pictures.h"
#include "platform/screens/theme.h"

namespace tarnwick {
namespace {

GameObject& OriginFor(const Node& node, const Catalog& catalog) {
    if (!catalog.origin) node.Fail("can only be read as part of a scene");
    return *catalog.origin;
}

// The nearest match wins: a path found below `origin` hides the same path further out.
GameObject& FindOutwards(const Node& node, GameObject& origin, std::string_view path) {
    if (path == ".") return origin;
    for (GameObject* scope = &origin; scope; scope = scope->Parent()) {
        if (GameObject* found = scope->Find(path)) return *found;
    }
    node.Fail(fmt::format("there is no object \"{}\" in or around \"{}\"", path, origin.Path()));
}

/// "Path.Name(3)" taken apart.
struct OperationName {
    // `path` and `name` are views into the node's text and must not outlive it.
    explicit OperationName(const Node& node) : name(node.Text()) {
        if (const auto open = name.find('('); open != name.npos) {
            const char* end = name.data() + name.size();
            const auto [stop, error] =
                std::from_chars(name.data() + open + 1, end, number.emplace());
            // What follows the number must be exactly ")". So "Show(3)" passes, while "Show()",
            // "Show(3", "Show(1.5)" and a number too large for an int all fail.
            if (error != std::errc{} || std::string_view(stop, end) != ")") {
                node.Fail("needs a whole number between its brackets");
            }
            name = name.substr(0, open);
        }
        // The last dot divides the two, so "Menu/Page.2.Show" is the operation `Show` of the
        // object "Menu/Page.2".
        if (const auto dot = name.rfind('.'); dot != name.npos) {
            path = name.substr(0, dot);
            name = name.substr(dot + 1);
        }
    }

    std::string_view path;
    std::string_view name;
    std::optional<int> number;
};

// The first component that offers the name decides. If it disagrees about the number, reading
// fails at once instead of trying the components after it. An empty result means that none offered
// it, which lets the caller look further out.
Operation OperationOn(const GameObject& object, const OperationName& wanted, const Node& node) {
    for (Component* component : object.Components()) {
        Operations offers(*component, wanted.name);
        component->Offer(offers);
        if (!offers.found) continue;
        if (offers.takesNumber != wanted.number.has_value()) {
            node.Fail(fmt::format("{} takes {} number", wanted.name, wanted.number ? "no" : "a"));
        }
        // The call may hold the bare address of the component, which can be destroyed before a
        // control is used. The handle is therefore tested at each run, ahead of the call. The 0
        // only fills the parameter of calls that take no number.
        return [owner = Handle(component), call = offers.found, number = wanted.number] {
            if (!owner) ThrowEmptyHandle();
            call(number.value_or(0));
        };
    }
    return nullptr;
}

// With a path only the object found there is asked, and nothing above it. Without one the search
// climbs from `origin` to the root.
Operation BindOperation(const Node& node, GameObject& origin) {
    const OperationName wanted(node);
    if (!wanted.path.empty()) {
        const GameObject& target = FindOutwards(node, origin, wanted.path);
        if (Operation found = OperationOn(target, wanted, node)) return found;
        node.Fail(fmt::format("\"{}\" offers no operation {}", target.Path(), wanted.name));
    }
    for (const GameObject* scope = &origin; scope; scope = scope->Parent()) {
        if (Operation found = OperationOn(*scope, wanted, node)) return found;
    }
    node.Fail(fmt::format("nothing on or above \"{}\" offers {}", origin.Path(), wanted.name));
}

// A short list repeats itself: margins written `[8, 4]` are read as 8, 4, 8, 4, and a single
// number serves every index. Callers check the length of a list first, since an empty one would
// divide by zero here.
float NumberAt(const Node& node, Catalog& catalog, std::size_t index) {
    float number = 0;
    ReadValue(node.IsList() ? node.Items()[index % node.Items().size()] : node, catalog, number);
    return number;
}

}  // namespace

void ReadValue(const Node& node, Catalog& catalog, Vec2& value) {
    if (node.IsList() && Count(node.Items()) != 2) node.Fail("must be one number or two");
    value = {NumberAt(node, catalog, 0), NumberAt(node, catalog, 1)};
}

void ReadValue(const Node& node, Catalog& catalog, Margins& value) {
    if (node.IsList() && Count(node.Items()) != 2 && Count(node.Items()) != 4) {
        node.Fail("must be one, two or four numbers");
    }
    value = {NumberAt(node, catalog, 0), NumberAt(node, catalog, 1), NumberAt(node, catalog, 2),
             NumberAt(node, catalog, 3)};
}

void ReadValue(const Node& node, Catalog& catalog, Color& value) {
    if (node.IsList() && Count(node.Items()) == 2) {
        ReadValue(node.Items()[0], catalog, value);
        // Read after the colour, so it replaces any opacity that the colour brought along:
        // `["#ff000080", 1]` is fully opaque.
        return ReadValue(node.Items()[1], catalog, value.a);
    }
    const Theme& theme = OriginFor(node, catalog).GetScene().Service<Theme>();
    const std::optional<Color> color = theme.FindColor(node.Text());
    if (!color) node.Fail(fmt::format("\"{}\" is neither in the theme nor #rrggbb", node.Text()));
    value = *color;
}

void ReadValue(const Node& node, Catalog& catalog, const Picture*& value) {
    value = &OriginFor(node, catalog).GetScene().Service<Pictures>().Get(node.Text());
}

void ReadValue(const Node& node, Catalog& catalog, const AudioClip*& value) {
    value = &OriginFor(node, catalog).GetScene().Service<Audio>().Clip(node.Text());
}

void ReadValue(const Node& node, Catalog& catalog, Operation& value) {
    if (!node.IsList()) {
        value = BindOperation(node, OriginFor(node, catalog));
        return;
    }
    std::vector<Operation> steps;
    ReadValue(node, catalog, steps);
    // The steps are bound already and run in the order written. One that throws keeps those after
    // it from running.
    value = [steps = std::move(steps)] {
        for (const Operation& step : steps) step();
    };
}

// Leaves `value` as it was when the field is absent, so a default or a template's setting
// survives.
void ReadRectPoint(Fields& fields, std::string_view name, Vec2& value) {
    const Node* node = fields.Raw(name);
    if (!node) return;
    if (node->IsList()) return ReadValue(*node, fields.GetCatalog(), value);
    const int index = ReadChoice(*node, {"BottomLeft", "Bottom", "BottomRight", "Left", "Center",
                                         "Right", "TopLeft", "Top", "TopRight"});
    // The names run row by row from the bottom, three to a row, and must keep that order.
    // `TopLeft` is 6, hence row 2 and column 0, which halved gives the point (0, 1).
    const auto [row, column] = std::div(index, 3);
    value = Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
}

GameObject& ResolveObject(const Node& node, Catalog& catalog) {
    return FindOutwards(node, OriginFor(node, catalog), node.Text());
}

void ReadValue(const Node& node, Catalog& catalog, Handle<GameObject>& value) {
    value = &ResolveObject(node, catalog);
}

}  // namespace tarnwick
