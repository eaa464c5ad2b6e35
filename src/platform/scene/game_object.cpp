#include "platform/scene/game_object.h"

#include "platform/base/lists.h"

namespace tarnwick {

GameObject& GameObject::AddChild(std::string childName) {
    auto& child = GetScene().Create<GameObject>(std::move(childName));
    child._parent = this;
    _children.push_back(&child);
    return child;
}

GameObject* GameObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    GameObject* child = FirstWhere(_children, [&](GameObject* c) { return c->name == first; });
    return child && slash != std::string_view::npos ? child->Find(path.substr(slash + 1)) : child;
}

void GameObject::Attach(Component& component) {
    component._object = this;
    _components.push_back(&component);
    GetScene()._unstarted.emplace_back(&component);
}

void GameObject::OnDestroy() {
    for (Component* component : _components) component->Destroy();
    for (GameObject* child : _children) child->Destroy();
    if (_parent) Remove(_parent->_children, this);
}

}  // namespace tarnwick
