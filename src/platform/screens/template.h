#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/game_object.h"

namespace tarnwick {

class Catalog;
struct Blueprint;

/// An authored tree of objects that can be copied into the scene. A field of the type
/// `const Template*` names one; it lives as long as the scene.
class Template : public Entity {
public:
    static constexpr std::string_view kContentKind = "template";

    Template(std::shared_ptr<const Blueprint> blueprint, Catalog& catalog)
        : _blueprint(std::move(blueprint)), _catalog(catalog) {}

    /// A copy as the last child of `parent`. Its components are created at once, and start before
    /// their first frame.
    GameObject& Clone(GameObject& parent) const;
    /// The same, for the `T` on the copy's top object.
    template <class T>
    T& Clone(GameObject& parent) const {
        return Clone(parent).Get<T>();
    }
    /// The same, put at a point of the parent's world.
    GameObject& CloneAt(GameObject& parent, Vec2 worldPosition) const;

    /// A copy whose fields are read but none of whose callbacks has run.
    GameObject& Build(GameObject& parent) const;

    const Blueprint& GetBlueprint() const { return *_blueprint; }

private:
    std::shared_ptr<const Blueprint> _blueprint;
    Catalog& _catalog;
};

}  // namespace tarnwick
