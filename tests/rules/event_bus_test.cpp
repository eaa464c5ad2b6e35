/*
 * Checks the order and the membership rules of EventBus while a publication is under way. Each
 * Listener runs a reaction that notes its name in heard and may then publish, subscribe,
 * unsubscribe or throw, so heard gives the exact order of the calls.
 */
#include <gmock/gmock.h>

#include "engine/core/battle_events.h"
#include "platform/scene/scene.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

struct Listener : Entity {
    std::function<void()> reaction;

    void OnStart(const GameStartedEvent& /*event*/) { reaction(); }
    void OnHands(const HandsDrawnEvent& /*event*/) { reaction(); }
};

struct EventBusTest : testing::Test {
    Log log;
    Scene scene{log, 1};
    EventBus bus;
    std::vector<std::string> heard;

    // The handler is a template argument, so one helper can subscribe to either event. The
    // reaction copies name and also, because it runs long after this call has returned.
    template <auto Handler = &Listener::OnStart>
    Listener& Subscribe(
        const std::string& name, const std::function<void()>& also = [] {}) {
        auto& listener = scene.Create<Listener>();
        listener.reaction = [this, name, also] {
            heard.push_back(name);
            also();
        };
        bus.Subscribe<Handler>(listener);
        return listener;
    }
};

TEST_F(EventBusTest, HandlersRunInOrderAndAnInnerPublicationFinishesFirst) {
    Subscribe<&Listener::OnHands>("inner");
    Subscribe("first", [this] { bus.Publish(HandsDrawnEvent{}); });
    Subscribe("second");
    bus.Publish(GameStartedEvent{});
    EXPECT_THAT(heard, ElementsAre("first", "inner", "second"));
}

TEST_F(EventBusTest, APublicationSkipsNewcomersAndThoseWhoHaveGone) {
    // Captured by reference, since the leaver is subscribed only after the listener that will
    // remove it.
    Listener* leaver = nullptr;
    Subscribe("first", [&] {
        for (int i = 0; i < 20; ++i) Subscribe("newcomer");
        bus.Unsubscribe<&Listener::OnStart>(*leaver);
    });
    leaver = &Subscribe("leaver");
    Subscribe("dead").Destroy();
    Subscribe("last");
    // Runs a frame after Destroy, before the event is published.
    scene.RunFrame(0);
    bus.Publish(GameStartedEvent{});
    EXPECT_THAT(heard, ElementsAre("first", "last"));
}

// Both refused calls leave the subscription as it was, and leaving and joining again yields one
// call, not two.
TEST_F(EventBusTest, AHandlerSubscribesOnceAndAgainOnlyAfterLeaving) {
    Listener& listener = Subscribe("only");
    EXPECT_THROW(bus.Subscribe<&Listener::OnStart>(listener), std::logic_error);
    EXPECT_THROW(bus.Unsubscribe<&Listener::OnHands>(listener), std::logic_error);
    bus.Unsubscribe<&Listener::OnStart>(listener);
    bus.Subscribe<&Listener::OnStart>(listener);
    bus.Publish(GameStartedEvent{});
    EXPECT_THAT(heard, ElementsAre("only"));
}

TEST_F(EventBusTest, AFailureEndsThePublicationAndReachesThePublisher) {
    Subscribe("first", [] { throw std::runtime_error("broken"); });
    Subscribe("second");
    EXPECT_THROW(bus.Publish(GameStartedEvent{}), std::runtime_error);
    EXPECT_THAT(heard, ElementsAre("first"));
}

}  // namespace
}  // namespace tarnwick
