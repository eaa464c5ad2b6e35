#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tarnwick {

/// A named node of the scene's tree. Destroying it destroys its components and its children.
class GameObject final : public Entity {
public:
    explicit GameObject(std::string objectName) : name(std::move(objectName)) {}

    std::string name;

    GameObject* Parent() const { return _parent; }
    /// In drawing order: the last child is on top.
    const std::vector<GameObject*>& Children() const { return _children; }
    GameObject& AddChild(std::string childName);
    /// The descendant at a chain of child names separated by "/", or null.
    GameObject* Find(std::string_view path) const;

    void SetActive(bool active) { _active = active; }
    bool IsActive() const { return _active; }
    /// Whether this object and all above it are active.
    bool IsShown() const { return _active && (!_parent || _parent->IsShown()); }

    const std::vector<Component*>& Components() const { return _components; }

    /// The component is created and started before its first frame, or by `Scene::StartPending`.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        T& component = GetScene().Create<T>(std::forward<Arguments>(arguments)...);
        Attach(component);
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    /// The first `T` on this object or below it, hidden objects included; or null.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const GameObject* child : _children) {
            if (T* match = child->GetComponentInChildren<T>()) return match;
        }
        return nullptr;
    }

private:
    void Attach(Component& component);
    void OnDestroy() override;

    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<Component*> _components;
    bool _active = true;
};

}  // namespace tarnwick
