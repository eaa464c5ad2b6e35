/*
 * Keeps the tree of objects and works out where each one stands. Placement and visibility follow
 * from the chain of parents whenever they are asked for, so moving or hiding an object needs no
 * update of stored results below it. Components do have to hear of visibility, so SetActive and
 * SetParent send a notice down the tree, and each component compares it with what it last heard.
 */
#include "platform/scene/game_object.h"

#include <stdexcept>
#include <utility>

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
    // For "a/b" this finds the child "a" and asks it for "b". Among children of the same name only
    // the first is searched.
    return child && slash != std::string_view::npos ? child->Find(path.substr(slash + 1)) : child;
}

GameObject& GameObject::At(std::string_view path) const {
    if (GameObject* found = Find(path)) return *found;
    ThrowMissing(path);
}

void GameObject::ThrowMissing(std::string_view what) const {
    throw std::logic_error("The object \"" + Path() + "\" has no " + std::string(what));
}

std::string GameObject::Path() const {
    // The root's name is left out, except when the root itself is asked.
    return _parent && _parent->_parent ? _parent->Path() + "/" + name : name;
}

bool GameObject::IsWithin(const GameObject& other) const {
    return this == &other || (_parent && _parent->IsWithin(other));
}

void GameObject::SetParent(GameObject& parent) {
    // Putting an object below itself would cut a loop off from the tree, and walks up the parents
    // would never end.
    if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    // Read under the old parent and set again under the new one, which works out a new `position`
    // for the same place.
    const Vec2 point = ScreenPosition();
    Remove(_parent->_children, this);
    _parent = &parent;
    parent._children.push_back(this);
    SetScreenPosition(point);
    NoticeVisibility();
}

int GameObject::SiblingIndex() const {
    return _parent ? IndexOf(_parent->_children, this) : 0;
}

void GameObject::SetSiblingIndex(int index) {
    // An object that DestroyChildren has taken out still knows its parent but is no longer in the
    // list, and must not get back in.
    if (!_parent || !Remove(_parent->_children, this)) return;
    std::vector<GameObject*>& siblings = _parent->_children;
    // The index counts the siblings without this object. With A, B, C, moving A to 1 gives B, A,
    // C, and BringToFront's 3 is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

void GameObject::BringToFront() {
    if (_parent) SetSiblingIndex(Count(_parent->_children));
}

void GameObject::DestroyChildren() {
    for (GameObject* child : std::exchange(_children, {})) child->Destroy();
}

Placement GameObject::ScreenPlacement() const {
    return PlacedIn(_parent ? _parent->ScreenPlacement() : Placement{});
}

Placement GameObject::WorldPlacement() const {
    // The climb ends at the root or at an object with a `worldHeight`, whose own matrix is left at
    // its default.
    if (!_parent || worldHeight > 0) return {{}, LocalRect()};
    return PlacedIn(_parent->WorldPlacement());
}

void GameObject::SetWorldPosition(Vec2 point) {
    if (_parent) MoveWithin(_parent->WorldPlacement(), point);
}

void GameObject::SetScreenPosition(Vec2 point) {
    if (_parent) MoveWithin(_parent->ScreenPlacement(), point);
}

void GameObject::MoveWithin(const Placement& parent, Vec2 point) {
    // A flat matrix has no inverse, so the position stays as it was.
    if (parent.matrix.IsFlat()) return;
    position = parent.matrix.Inverse().Point(point) - AnchorIn(parent.rect);
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    // Below a hidden parent nothing changes its visibility, so there is nothing to tell.
    if (!_parent || _parent->IsShown()) NoticeVisibility();
}

// By index, here and below: a callback may add components and children.
void GameObject::NoticeVisibility() {
    for (int i = 0; i < Count(_components); ++i) _components[i]->NoticeVisibility();
    for (int i = 0; i < Count(_children); ++i) _children[i]->NoticeVisibility();
}

void GameObject::CreateComponents() {
    for (int i = 0; i < Count(_components); ++i) _components[i]->Create();
    for (int i = 0; i < Count(_children); ++i) _children[i]->CreateComponents();
}

void GameObject::Attach(Component& component) {
    component._object = this;
    _components.push_back(&component);
    // Queued for StartPending. If CreateComponents comes first, Create's own flag prevents a
    // second OnCreate.
    GetScene()._unstarted.emplace_back(&component);
}

void GameObject::Detach(Component& component) {
    Remove(_components, &component);
}

void GameObject::OnDestroy() {
    // Destroy only adds to the list that the scene is walking, so these parts get their own
    // OnDestroy later in the same pass, while this object still exists.
    for (Component* component : _components) component->Destroy();
    for (GameObject* child : _children) child->Destroy();
    if (_parent) Remove(_parent->_children, this);
}

}  // namespace tarnwick
