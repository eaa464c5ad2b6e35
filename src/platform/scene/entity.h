#pragma once

#include <functional>

#include "platform/scene/handle.h"

namespace tarnwick {

class Scene;

/// Anything the scene owns: an object of the tree, a component, a card. Make one with
/// `Scene::Create`. It dies at the end of the frame in which it is destroyed, or with the scene.
///
/// A destructor must not reach for other entities, which may be gone before it. Whatever has to
/// be undone belongs in `OnDestroy`.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    Scene& GetScene() const { return *_scene; }
    const EntitySlot& Slot() const { return *_slot; }

    /// Marks the entity for the end of the frame. Until then it lives and hears events as before.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsDestroyed() const { return _destroyed; }

    /// Runs `call` after a delay, unless this entity is gone by then or its calls were cancelled.
    /// So `call` may capture `this`; every other entity it needs must be captured as a handle.
    void After(float seconds, std::function<void()> call);
    /// Runs `call` that many frames from now, unless this entity is gone by then.
    void AfterFrames(int frames, std::function<void()> call);

protected:
    Entity() = default;
    /// A copy is a new entity, which gets its own place when the scene adopts it.
    Entity(const Entity& /*original*/) {}

    /// Runs at the end of the frame, while everything destroyed in that frame is still whole.
    /// It does not run when the whole scene is dropped.
    virtual void OnDestroy() {}

private:
    friend class Scene;

    /// Runs after every `OnDestroy` of the frame, before anything is released.
    virtual void Unlink() {}

    Scene* _scene = nullptr;
    EntitySlot* _slot = nullptr;
    bool _destroyed = false;
};

}  // namespace tarnwick
