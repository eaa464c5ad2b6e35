/*
 * Keeps each channel's subscriptions in the order they were made and walks them on delivery.
 * Ending a subscription only empties its owner handle; the entry is erased later, when no
 * publication is walking that channel.
 */
#include "engine/core/event_bus.h"

#include <stdexcept>

namespace tarnwick {
namespace {

/// Counts a publication for as long as it runs, also when a handler throws.
class Publication {
public:
    explicit Publication(int& running) : _running(running) { ++_running; }
    ~Publication() { --_running; }

private:
    int& _running;
};

}  // namespace

EventBus::Subscription* EventBus::Find(Channel& channel, const Entity& owner, Call call) {
    for (Subscription& subscription : channel.subscriptions) {
        if (subscription.call == call && subscription.owner == &owner) return &subscription;
    }
    return nullptr;
}

void EventBus::ForgetTheGone(Channel& channel) {
    if (channel.publications > 0) return;
    std::erase_if(channel.subscriptions, [](const Subscription& entry) { return !entry.owner; });
}

void EventBus::Add(std::size_t channelIndex, Entity& owner, Call call) {
    Channel& channel = _channels[channelIndex];
    // Sweeps only when the list is full, which may spare it from growing. During a publication
    // nothing is erased and the list just grows.
    if (channel.subscriptions.size() == channel.subscriptions.capacity()) ForgetTheGone(channel);
    if (Find(channel, owner, call)) throw std::logic_error("This handler is subscribed already");
    channel.subscriptions.push_back({&owner, call});
}

void EventBus::Drop(std::size_t channelIndex, Entity& owner, Call call) {
    Subscription* subscription = Find(_channels[channelIndex], owner, call);
    if (!subscription) throw std::logic_error("This handler is not subscribed");
    subscription->owner = nullptr;
}

void EventBus::Deliver(Channel& channel, const EventBase& event) {
    bool someAreGone = false;
    {
        const Publication publication(channel.publications);
        // A handler that subscribes during the walk lands beyond this count and first hears the
        // next publication.
        const std::size_t subscribedBefore = channel.subscriptions.size();
        for (std::size_t i = 0; i < subscribedBefore; ++i) {
            // Fetched anew by index, because a handler that subscribes may reallocate the list.
            // For the same reason the reference must not be used after the call.
            const Subscription& subscription = channel.subscriptions[i];
            if (Entity* owner = subscription.owner.Get()) {
                subscription.call(*owner, event);
            } else {
                someAreGone = true;
            }
        }
    }
    // Stands outside the block so that this publication no longer counts; a nested one still
    // erases nothing.
    if (someAreGone) ForgetTheGone(channel);
}

}  // namespace tarnwick
