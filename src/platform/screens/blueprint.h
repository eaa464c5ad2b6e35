#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/content/node.h"
#include "platform/screens/component_types.h"

namespace tarnwick {

/// An authored tree of objects, with all templates and overrides worked in.
struct Blueprint {
    struct Part {
        /// As written: the class's name, and after a dot whatever tells two of one class apart.
        std::string key;
        const ComponentType* type;
        std::shared_ptr<const Node> fields;
    };

    std::string name;
    Transform transform;
    bool hidden = false;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};

}  // namespace tarnwick
