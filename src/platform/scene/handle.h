#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace tarnwick {

class Entity;

/// Where the scene keeps an entity. Slots are reused, and each occupant gets a new generation.
struct EntitySlot {
    Entity* entity = nullptr;
    std::uint64_t generation = 0;
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that may outlive its entity. It reads as empty once the entity is gone, and
/// following an empty handle throws. Whatever is kept beyond a call is kept as a handle.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* entity) {
        if (!entity) return;
        _slot = &entity->Slot();
        _generation = _slot->generation;
    }
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : Handle(static_cast<T*>(other.Get())) {}

    /// The entity, or null.
    T* Get() const { return *this ? static_cast<T*>(_slot->entity) : nullptr; }

    T& operator*() const {
        if (!*this) ThrowEmptyHandle();
        return *static_cast<T*>(_slot->entity);
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _slot && _slot->generation == _generation; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    template <class Other>
    bool operator==(Other* other) const {
        return Get() == other;
    }

private:
    const EntitySlot* _slot = nullptr;
    std::uint64_t _generation = 0;
};

}  // namespace tarnwick
