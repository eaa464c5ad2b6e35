#pragma once

#include "engine/core/event_bus.h"
#include "engine/core/forward.h"
#include "platform/base/random.h"

namespace tarnwick {

class MenuServices;

/// The base of what the rules are made of: players, cards, abilities, decks and battles. These
/// have no place on a screen, and of the services they reach only the battle control.
class RulesEntity : public Entity {
public:
    GameControl& GC() const { return _gc ? *_gc : FindGameControl(); }

protected:
    /// Subscribes one of this entity's member functions for as long as the entity lives.
    template <auto Handler>
    void Listen() {
        GetBus().Subscribe<Handler>(*this);
    }

    template <class Event>
    void Publish(const Event& event) const {
        GetBus().Publish(event);
    }

    MenuServices& Menus() const;
    Random& Chance() const;

    /// Spares a new copy the search for the battle control.
    void ShareServicesOf(const RulesEntity& other) { _gc = &other.GC(); }

private:
    GameControl& FindGameControl() const;
    EventBus& GetBus() const;

    mutable GameControl* _gc = nullptr;
};

}  // namespace tarnwick
