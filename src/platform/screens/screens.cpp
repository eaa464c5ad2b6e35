/*
 * Works authored nodes into finished blueprints, and those into templates and a scene. The
 * constructor enters every template before it expands any, so one may use another from a later
 * file. `Expanded` and `Use` call each other through `Apply`, which lays a node's own members over
 * the template it uses. `AddTemplates` must fill the catalog before `BuildScene`, which finds its
 * templates there.
 */
#include "platform/screens/screens.h"

#include <fmt/core.h>

#include <cctype>

#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

TARNWICK_ENUM(Stretch, X, Y)

bool NamesChild(const Node& member) {
    return member.Key().starts_with('/');
}

bool NamesComponent(const Node& member) {
    return std::isupper(static_cast<unsigned char>(member.Key()[0])) != 0;
}

// Changes what is written and leaves the rest as the template had it. The order matters: `stretch`
// overrides one axis of `anchor`, `fill` overrides both, and `at` and `size` have the last word.
void ReadRectangle(Fields& fields, Transform& transform) {
    if (fields.Entry().Find("anchor")) {
        ReadRectPoint(fields, "anchor", transform.anchorMin);
        transform.anchorMax = transform.anchorMin;
    }
    // Must be read before `fill`, which works out the position from the pivot.
    ReadRectPoint(fields, "pivot", transform.pivot);

    std::optional<Stretch> stretch;
    fields("stretch", stretch);
    if (stretch) {
        const auto axis = *stretch == Stretch::X ? &Vec2::x : &Vec2::y;
        transform.anchorMin.*axis = 0;
        transform.anchorMax.*axis = 1;
    }

    std::optional<Margins> fill;
    fields("fill", fill);
    // In a parent 200 wide, with 30 left, 10 right and a pivot of 0.5, the size is -40 and the
    // position 30 - 20 = 10. The object then reaches from 30 to 190.
    if (fill) {
        transform.anchorMin = {0, 0};
        transform.anchorMax = {1, 1};
        transform.size = -fill->Total();
        transform.position = Vec2{fill->left, fill->bottom} + transform.size * transform.pivot;
    }
    fields("at", transform.position);
    fields("size", transform.size);
}

void ReadProperties(const Node& node, Blueprint& blueprint) {
    Catalog noTemplates;
    Fields fields(node, noTemplates);
    Transform& transform = blueprint.transform;
    fields.Raw("use");
    fields.Raw("anchor");
    ReadRectangle(fields, transform);
    fields("rotation", transform.rotation);
    fields("scale", transform.scale);
    fields("opacity", transform.opacity);
    fields("brightness", transform.brightness);
    fields("order", transform.order);
    fields("clips", transform.clips);
    fields("ignoresPointer", transform.ignoresPointer);
    fields("hidden", blueprint.hidden);
    // `Apply` reads these members itself; they are named here so that `RejectUnknown` lets them
    // pass.
    for (const Node& member : node.Members()) {
        if (NamesChild(member) || NamesComponent(member)) fields.Raw(member.Key());
    }
    fields.RejectUnknown();
}

Blueprint* ChildNamed(Blueprint& parent, std::string_view name) {
    const auto found = std::ranges::find(parent.children, name, &Blueprint::name);
    return found == parent.children.end() ? nullptr : &*found;
}

}  // namespace

Screens::Screens(const std::vector<const Node*>& files, const ComponentTypes& types)
    : _types(types) {
    for (const Node* file : files) {
        for (const Node& node : file->Members()) {
            const auto [entry, isNew] = _entries.try_emplace(node.Key(), Entry{&node});
            if (!isNew) node.Fail("this template already stands at " + entry->second.node->Place());
        }
    }
    // Expanding them all now brings out faults even in templates that nothing uses, and settles
    // every `used` mark that `BuildScene` relies on.
    for (auto& [name, entry] : _entries) Expanded(entry);
}

// Does the work once for each entry and then returns the stored blueprint. `expanding` is set
// while the work lasts, so that `Use` can tell when a template is reached again from within
// itself.
const Blueprint& Screens::Expanded(Entry& entry) {
    if (!entry.blueprint) {
        Blueprint blueprint{.name = entry.node->Key()};
        entry.expanding = true;
        Apply(*entry.node, blueprint);
        entry.expanding = false;
        entry.blueprint = std::make_shared<const Blueprint>(std::move(blueprint));
    }
    return *entry.blueprint;
}

const Blueprint& Screens::Use(const Node& reference) {
    const std::string& name = reference.Text();
    const auto found = _entries.find(name);
    if (found == _entries.end()) reference.Fail(fmt::format("there is no template \"{}\"", name));
    // If A uses B and B uses A, A is still expanding when B asks for it. Without this test the two
    // would call each other without end.
    if (found->second.expanding) reference.Fail(fmt::format("\"{}\" contains itself", name));
    found->second.used = true;
    return Expanded(found->second);
}

void Screens::Apply(const Node& node, Blueprint& blueprint) {
    if (const Node* reference = node.Find("use")) {
        // The assignment replaces the whole blueprint, including parts and children it already
        // had, so the object's own name must be saved across it.
        std::string name = std::move(blueprint.name);
        blueprint = Use(*reference);
        blueprint.name = std::move(name);
    }
    // Comes after the template, so that the node's own values win.
    ReadProperties(node, blueprint);
    for (const Node& member : node.Members()) {
        if (NamesChild(member)) ApplyChild(member, blueprint);
        if (NamesComponent(member)) ApplyComponent(member, blueprint);
    }
}

// For "/Panel/Title", `Panel` must exist already, from the template or from a member written
// earlier. `Title` is changed if it is there and added as the last child if not.
void Screens::ApplyChild(const Node& node, Blueprint& parent) {
    const std::vector<std::string_view> names = Split(std::string_view(node.Key()).substr(1), "/");
    Blueprint* holder = &parent;
    for (int i = 0; i + 1 < Count(names); ++i) {
        holder = ChildNamed(*holder, names[i]);
        if (!holder) node.Fail(fmt::format("there is no child \"{}\" on this path", names[i]));
    }
    Blueprint* child = ChildNamed(*holder, names.back());
    if (!child) child = &holder->children.emplace_back(Blueprint{std::string(names.back())});
    Apply(node, *child);
}

void Screens::ApplyComponent(const Node& node, Blueprint& blueprint) const {
    // The class is what stands before the first dot, but parts are told apart by the whole key:
    // "Image" and "Image.icon" are two parts of one class.
    const ComponentType* type = _types.Find(Split(node.Key(), ".").front());
    if (!type) node.Fail("is no component class (a child's name starts with \"/\")");
    const bool isShort = node.IsText() || node.IsList();
    if (isShort && !type->mainField) node.Fail("must be a map of fields");
    // The short form becomes a map with one field, so that it can be merged like any other.
    const Node fields = isShort ? node.AsField(type->mainField) : node;

    const auto part = std::ranges::find(blueprint.parts, node.Key(), &Blueprint::Part::key);
    if (part == blueprint.parts.end()) {
        blueprint.parts.push_back({node.Key(), type, std::make_shared<const Node>(fields)});
    } else {
        // Makes a new node instead of changing the old one, which a copied blueprint still shares
        // with the template it came from.
        part->fields = std::make_shared<const Node>(part->fields->OverriddenBy(fields));
    }
}

void Screens::AddTemplates(Scene& scene, Catalog& catalog) const {
    for (const auto& [name, entry] : _entries) {
        // The template shares the blueprint held by the entry, so nothing is expanded again.
        catalog.Add(entry.node->KeyAsText(), scene.Create<Template>(entry.blueprint, catalog));
    }
}

void Screens::BuildScene(const std::string& name, Scene& scene, Catalog& catalog) const {
    const Template* wanted = catalog.Find<Template>(name);
    if (!wanted) throw ContentError(fmt::format("no screen file holds the scene \"{}\"", name));
    GameObject& top = wanted->Build(scene.Root());
    for (const auto& [other, entry] : _entries) {
        // Built below the scene's top object, so that searches outwards can find the scene's own
        // objects, and dropped at once. Templates marked as used are passed over, being part of
        // another. `Discard` demands a tree that has never run, so no frame may come between the
        // two calls.
        if (!entry.used && other != name) scene.Discard(catalog.Find<Template>(other)->Build(top));
    }
}

}  // namespace tarnwick
