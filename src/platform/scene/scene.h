#pragma once

#include <deque>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/geometry/vec2.h"
#include "platform/scene/component.h"
#include "platform/time/clock.h"

namespace tarnwick {

/// Owns every entity, the one clock and the one source of chance, and runs the frames.
class Scene {
public:
    Scene(Log& sceneLog, std::uint64_t seed);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Log& log;
    Clock clock;
    Random random;

    GameObject& Root() const { return *_root; }

    /// In pixels. The root's rectangle is the screen.
    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 size);

    template <class T, class... Arguments>
    T& Create(Arguments&&... arguments) {
        auto entity = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& created = *entity;
        Adopt(std::move(entity));
        return created;
    }

    /// Lends the scene something that outlives reloads, such as the preferences store.
    template <class T>
    void Provide(T& service) {
        _services[typeid(T)] = &service;
    }
    /// What was provided as a `T`. Throws when nothing was.
    template <class T>
    T& Service() const {
        return *static_cast<T*>(FindService(typeid(T)));
    }

    /// Runs `OnCreate` of every new component, and then their `OnStart`.
    void StartPending();

    /// One frame: new components start, time moves on, shown objects update, the destroyed die.
    void RunFrame(Ticks elapsed);
    /// The time until the next delayed call or awaited frame; nothing when none is waiting.
    std::optional<Ticks> UntilNextCall() const;
    /// Runs a frame at each delayed call of the coming span of game time, and one at its end.
    void RunFor(float seconds);
    /// Jumps to the next delayed call and runs that frame. False when no call is waiting.
    bool RunToNextCall();

    /// Drops every entity and delayed call at once. Never call it from inside a frame.
    void Clear();
    /// Drops a tree that has never run, at once and without any callback.
    void Discard(GameObject& object);

private:
    friend class Entity;
    friend class GameObject;

    struct FrameWait {
        int framesLeft;
        Handle<Entity> owner;
        std::function<void()> call;
    };

    void CreateRoot();
    void RunFrameWaits();
    void Adopt(std::unique_ptr<Entity> entity);
    void Release(EntitySlot& slot);
    void ReleaseAll();
    void* FindService(std::type_index type) const;
    void UpdateShown(float seconds);
    void DestroyDoomed();

    /// A deque, because handles point at the slots. Each slot owns its entity.
    std::deque<EntitySlot> _slots;
    std::vector<EntitySlot*> _freeSlots;
    std::vector<Entity*> _doomed;
    std::vector<Handle<Component>> _unstarted;
    std::vector<FrameWait> _frameWaits;
    /// The components of this frame's update; a member only to keep its memory.
    std::vector<Component*> _updating;
    std::unordered_map<std::type_index, void*> _services;
    GameObject* _root = nullptr;
    Vec2 _screenSize{1280, 720};
};

}  // namespace tarnwick
