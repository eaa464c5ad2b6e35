/*
 * Turns a blueprint into live objects in two passes: the first adds the whole tree and notes the
 * node of each component, the second reads those notes in the same order. Both clone methods go
 * through Build and create the components only afterwards. The catalog's origin is shared state:
 * it follows the object being read and returns to the scene's root on success and on failure
 * alike.
 */
#include "platform/screens/template.h"

#include <utility>

#include "platform/content/fields.h"
#include "platform/screens/blueprint.h"

namespace tarnwick {
namespace {

using UnreadComponents = std::vector<std::pair<Component*, const Node*>>;

GameObject& AddObjects(const Blueprint& blueprint, GameObject& parent, UnreadComponents& unread) {
    GameObject& object = parent.AddChild(blueprint.name);
    static_cast<Transform&>(object) = blueprint.transform;
    object.SetActive(!blueprint.hidden);
    for (const Blueprint::Part& part : blueprint.parts) {
        unread.emplace_back(&part.type->addTo(object), part.fields.get());
    }
    for (const Blueprint& child : blueprint.children) AddObjects(child, object, unread);
    return object;
}

}  // namespace

// The whole tree stands before any field is read, so that fields can refer to any part of it.
GameObject& Template::Build(GameObject& parent) const {
    UnreadComponents unread;
    GameObject& object = AddObjects(*_blueprint, parent, unread);
    try {
        for (const auto& [component, entry] : unread) {
            _catalog.origin = &component->Object();
            Fields fields(*entry, _catalog);
            component->Describe(fields);
            fields.RejectUnknown();
        }
        _catalog.origin = &GetScene().Root();
        _catalog.FinishLoading();
    } catch (...) {
        _catalog.origin = &GetScene().Root();
        // This is the top of the copy, and the caller gets the exception rather than a half-read
        // tree.
        GetScene().Discard(object);
        throw;
    }
    return object;
}

GameObject& Template::Clone(GameObject& parent) const {
    GameObject& object = Build(parent);
    object.CreateComponents();
    return object;
}

GameObject& Template::CloneAt(GameObject& parent, Vec2 worldPosition) const {
    GameObject& object = Build(parent);
    // The position is set before the components are created, so they already find the object in
    // place.
    object.SetWorldPosition(worldPosition);
    object.CreateComponents();
    return object;
}

}  // namespace tarnwick
