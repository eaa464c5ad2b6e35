#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/content/catalog.h"
#include "platform/screens/blueprint.h"

namespace tarnwick {

/// The templates of a set of screen files, each file a map from names to objects. A scene is one
/// of them. The files must outlive this.
class Screens {
public:
    /// Works in every template and override; throws a `ContentError` at the first fault.
    Screens(const std::vector<const Node*>& files, const ComponentTypes& types);

    /// Enters every template into a scene's catalog.
    void AddTemplates(Scene& scene, Catalog& catalog) const;
    /// Builds the template `name` under the root, with no callback run yet. Then tries out every
    /// template that is part of no other, so that a fault in one shows now and not in play.
    void BuildScene(const std::string& name, Scene& scene, Catalog& catalog) const;

private:
    struct Entry {
        const Node* node;
        std::shared_ptr<const Blueprint> blueprint;
        bool expanding = false;
        bool used = false;
    };

    const Blueprint& Expanded(Entry& entry);
    const Blueprint& Use(const Node& reference);
    void Apply(const Node& node, Blueprint& blueprint);
    void ApplyChild(const Node& node, Blueprint& parent);
    void ApplyComponent(const Node& node, Blueprint& blueprint) const;

    const ComponentTypes& _types;
    std::map<std::string, Entry> _entries;
};

}  // namespace tarnwick
