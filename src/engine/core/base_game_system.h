#pragma once

#include "engine/core/central_control.h"
#include "engine/core/event_bus.h"

namespace tarnwick {

/// The base of the game's components: services, menus and views. It finds the services once and
/// remembers where they are.
class BaseGameSystem : public Component {
public:
    GameControl& GC() const { return Required(Central().gc); }
    MenuSystem& MS() const { return Required(Central().ms); }
    VisualCardSystem& CS() const { return Required(Central().cs); }
    ProgressSystem& PS() const { return Required(Central().ps); }
    AnalyticsControl& AC() const { return Required(Central().ac); }
    AudioControl& AudioCon() const { return Required(Central().audioCon); }
    SaveControl& SC() const { return Required(Central().sc); }

protected:
    /// Subscribes one of this component's member functions for as long as the component lives.
    template <auto Handler>
    void Listen() {
        GetBus().Subscribe<Handler>(*this);
    }

    /// Ends a subscription before the component goes.
    template <auto Handler>
    void Unlisten() {
        GetBus().Unsubscribe<Handler>(*this);
    }

    template <class Event>
    void Publish(const Event& event) const {
        GetBus().Publish(event);
    }

    CentralControl& Central() const {
        if (!_central) _central = &CentralControl::Of(GetScene());
        return *_central;
    }

private:
    EventBus& GetBus() const;

    mutable CentralControl* _central = nullptr;
};

}  // namespace tarnwick
