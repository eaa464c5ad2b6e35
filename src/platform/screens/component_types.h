#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "platform/scene/game_object.h"

namespace tarnwick {

struct ComponentType {
    Component& (*addTo)(GameObject&) = nullptr;
    /// The class's `kMainField`, which a screen may set alone: `Image: ui/panel`.
    const char* mainField = nullptr;
};

/// The component classes that screens can name.
class ComponentTypes {
public:
    template <std::derived_from<Component> T>
    void Add(const std::string& name) {
        ComponentType type{
            [](GameObject& object) -> Component& { return object.AddComponent<T>(); }};
        if constexpr (requires { T::kMainField; }) type.mainField = T::kMainField;
        if (!_types.emplace(name, type).second) throw std::logic_error(name + " is added twice");
    }

    const ComponentType* Find(std::string_view name) const {
        const auto found = _types.find(name);
        return found == _types.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, ComponentType, std::less<>> _types;
};

/// Cameras, images, labels, buttons and all the other components of the platform.
void AddPlatformComponents(ComponentTypes& types);

}  // namespace tarnwick
