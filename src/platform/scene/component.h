#pragma once

#include "platform/scene/entity.h"

namespace tarnwick {

class Fields;
class GameObject;

/// One behaviour of an object. It lives and dies with that object.
class Component : public Entity {
public:
    GameObject& Object() const { return *_object; }

    /// Names the component's authored fields.
    virtual void Describe(Fields& /*fields*/) {}

protected:
    /// Runs once the object's whole tree is built, before any `OnStart`; also on hidden objects.
    virtual void OnCreate() {}
    /// Runs before the component's first frame; also on hidden objects.
    virtual void OnStart() {}
    /// Runs every frame while the object is shown, with the game time that has passed.
    virtual void OnUpdate(float /*seconds*/) {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _object = nullptr;
    bool _created = false;
};

}  // namespace tarnwick
