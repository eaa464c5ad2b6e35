/*
 * Rewrites an event name once and hands the same text to each back end of the scene in list order;
 * test mode returns before that service is even looked up.
 */
#include "meta/analytics/analytics_control.h"

#include "engine/battle/game_control.h"
#include "meta/analytics/analytics_back_end.h"
#include "platform/base/text.h"
#include "platform/scene/scene.h"

namespace tarnwick {

void AnalyticsControl::LogEvent(const std::string& eventName) {
    if (GC().testMode) return;
    const std::string name = ReplaceAll(eventName, " ", "_");
    for (const auto& backEnd : GetScene().Service<AnalyticsBackEnds>()) backEnd->Send(name);
}

}  // namespace tarnwick
