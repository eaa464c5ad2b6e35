#pragma once

#include "platform/scene/entity.h"

namespace tarnwick {

class Canvas;
class Fields;
class GameObject;
class Operations;

/// One behaviour of an object. It lives and dies with that object.
class Component : public Entity {
public:
    GameObject& Object() const { return *_object; }

    /// Names the component's authored fields.
    virtual void Describe(Fields& /*fields*/) {}
    /// Names the operations to which screens can bind their controls.
    virtual void Offer(Operations& /*operations*/) {}
    /// Draws in the object's own space. Whether it is called must make no difference to the game.
    virtual void Draw(Canvas& /*canvas*/) {}

protected:
    /// Runs once the object's whole tree is built, before any `OnStart`; also on hidden objects.
    virtual void OnCreate() {}
    /// Runs before the component's first frame; also on hidden objects.
    virtual void OnStart() {}
    /// Runs every frame while the object is shown, with the game time that has passed.
    virtual void OnUpdate(float /*seconds*/) {}
    /// Runs whenever the object comes to be shown, for the first time just after `OnStart`.
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    friend class GameObject;
    friend class Scene;

    void Create();
    void Start();
    /// Runs `OnShown` or `OnHidden` if the component has started and has not heard it yet.
    void NoticeVisibility();
    /// A component that goes before its object leaves the object's list.
    void Unlink() override;

    GameObject* _object = nullptr;
    bool _created = false;
    bool _started = false;
    bool _shown = false;
};

}  // namespace tarnwick
