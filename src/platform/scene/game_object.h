#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace tarnwick {

/// A named node of the scene's tree. Destroying it destroys its components and its children.
///
/// Its world is that of the nearest camera above it, with the origin in the middle. The screen
/// counts pixels from its lower left corner.
class GameObject final : public Entity, public Transform {
public:
    explicit GameObject(std::string objectName) : name(std::move(objectName)) {}

    std::string name;

    GameObject* Parent() const { return _parent; }
    /// In drawing order: the last child is on top.
    const std::vector<GameObject*>& Children() const { return _children; }
    GameObject& AddChild(std::string childName);
    /// The descendant at a chain of child names separated by "/", or null.
    GameObject* Find(std::string_view path) const;
    /// The same, but a missing descendant throws.
    GameObject& At(std::string_view path) const;
    /// The names from below the root down to this object.
    std::string Path() const;
    /// Whether this is `other` or lies below it.
    bool IsWithin(const GameObject& other) const;

    /// Makes this the last child of `parent`. Its pivot stays where it is on the screen.
    void SetParent(GameObject& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    /// Destroys the children and takes them out of `Children` at once, so a list can be refilled.
    void DestroyChildren();

    Placement ScreenPlacement() const;
    Placement WorldPlacement() const;
    /// The rectangle in the object's own space, stretching included.
    Rect LocalRect() const { return ScreenPlacement().rect; }
    Vec2 WorldPosition() const { return WorldPlacement().matrix.origin; }
    void SetWorldPosition(Vec2 point);
    Vec2 ScreenPosition() const { return ScreenPlacement().matrix.origin; }
    void SetScreenPosition(Vec2 point);
    Vec2 ScreenToLocal(Vec2 point) const { return ScreenPlacement().matrix.Inverse().Point(point); }

    void SetActive(bool active);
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

    /// The first `T` on this object or above it, or null.
    template <class T>
    T* GetComponentInParents() const {
        if (T* own = GetComponent<T>()) return own;
        return _parent ? _parent->GetComponentInParents<T>() : nullptr;
    }

    /// The `T` on the descendant at `path`, or without a path on this object. Throws if none.
    template <class T>
    T& Get(std::string_view path = "") const {
        const GameObject& holder = path.empty() ? *this : At(path);
        if (T* component = holder.GetComponent<T>()) return *component;
        holder.ThrowMissing(typeid(T).name());
    }

    /// Runs `OnCreate` of the new components here and below now, not just before the next frame.
    void CreateComponents();

private:
    friend class Component;
    friend class Scene;

    [[noreturn]] void ThrowMissing(std::string_view what) const;
    void MoveWithin(const Placement& parent, Vec2 point);
    void NoticeVisibility();
    void Attach(Component& component);
    /// For a component that goes before its object.
    void Detach(Component& component);
    void OnDestroy() override;

    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<Component*> _components;
    bool _active = true;
};

}  // namespace tarnwick
