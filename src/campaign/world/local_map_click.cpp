/*
 * Sends a local map's agent to a tapped point, or to a point given by other code together with an
 * action for the arrival.
 */
#include "campaign/world/local_map_click.h"

#include "platform/paths/path_agent.h"
#include "platform/scene/game_object.h"

namespace tarnwick {

void LocalMapClick::OnPointerClick(const PointerEvent& event) {
    MoveTo(event.position, nullptr);
}

void LocalMapClick::MoveTo(Vec2 screenPoint, std::function<void()> onReachDestination) {
    // Without an agent the action is dropped too and never runs.
    if (!mAgent) return;
    mAgent->SetDestination(
        mAgent->Object().Parent()->ScreenToLocal(screenPoint),
        [self = Handle(this), action = std::move(onReachDestination)] { self->OnArrival(action); });
}

void LocalMapClick::OnArrival(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace tarnwick
