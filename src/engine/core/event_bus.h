#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "platform/scene/entity.h"

namespace tarnwick {

/// The base of every event record. A record lives for one publication, and so do the pointers in
/// it: a handler that remembers one of them keeps a `Handle`.
struct EventBase {};

/// The one message channel between the parts of the game. Publishing calls the handlers of
/// exactly that record type at once, in the order in which they subscribed; a handler's failure
/// reaches the publisher. A subscription ends with its owner.
class EventBus {
public:
    /// Subscribes a member function such as `&Hud::OnTurnStarted` of `owner`. Throws when that
    /// very handler is subscribed already.
    template <auto Handler>
    void Subscribe(Entity& owner) {
        using Traits = HandlerTraits<decltype(Handler)>;
        Add(kChannelOf<typename Traits::Event>, owner, &Traits::template Call<Handler>);
    }

    /// Throws when the handler is not subscribed.
    template <auto Handler>
    void Unsubscribe(Entity& owner) {
        using Traits = HandlerTraits<decltype(Handler)>;
        Drop(kChannelOf<typename Traits::Event>, owner, &Traits::template Call<Handler>);
    }

    /// Reaches those who were subscribed when the publication began and still are at their turn.
    template <std::derived_from<EventBase> Event>
    void Publish(const Event& event) {
        Channel& channel = _channels[kChannelOf<Event>];
        if (!channel.subscriptions.empty()) Deliver(channel, event);
    }

private:
    using Call = void (*)(Entity&, const EventBase&);

    template <class Member>
    struct HandlerTraits;
    template <class Owner, class Record>
    struct HandlerTraits<void (Owner::*)(const Record&)> {
        using Event = Record;
        template <auto Handler>
        static void Call(Entity& owner, const EventBase& event) {
            (static_cast<Owner&>(owner).*Handler)(static_cast<const Record&>(event));
        }
    };

    struct Subscription {
        Handle<Entity> owner;
        Call call;
    };
    struct Channel {
        std::vector<Subscription> subscriptions;
        /// While above 0 the list may only grow, so that the positions being walked stay put.
        int publications = 0;
    };

    /// Each record type that the program uses gets its number before `main` starts.
    static inline std::size_t channelCount = 0;
    template <class Event>
    static inline const std::size_t kChannelOf = channelCount++;

    void Add(std::size_t channel, Entity& owner, Call call);
    void Drop(std::size_t channel, Entity& owner, Call call);
    static void Deliver(Channel& channel, const EventBase& event);
    static Subscription* Find(Channel& channel, const Entity& owner, Call call);
    static void ForgetTheGone(Channel& channel);

    std::vector<Channel> _channels{channelCount};
};

}  // namespace tarnwick
