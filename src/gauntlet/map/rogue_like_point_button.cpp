/*
 * Draws one point of the map with its icon, its glow and the paths that come into it. Each point
 * draws only its own back links, so rendering every point once draws each path once. `Render` sets
 * scale and brightness only where they differ from the template and adds new paths at each call,
 * so a changed map needs fresh buttons and emptied paths.
 */
#include "gauntlet/map/rogue_like_point_button.h"

#include <set>

#include "gauntlet/map/rogue_like_map.h"
#include "platform/graphics/image.h"
#include "platform/graphics/line.h"
#include "platform/screens/screen_fields.h"
#include "platform/time/tweens.h"
#include "platform/widgets/button.h"

namespace tarnwick {
namespace {

constexpr float kBossScale = 3;
constexpr float kPulseScale = 1.2F;
constexpr float kPulseSeconds = 0.7F;
constexpr float kPassedBrightness = 0.6F;
constexpr float kPassedPathOpacity = 0.35F;

// The hero's own column counts as passed: from column 3, columns 0 to 3 are dimmed and column 4 is
// not. Before the hero enters the map, nothing is.
bool IsPassed(const SeasonMap& map, const RogueLikePoint& point) {
    return map.playerCurrentPoint && point.col <= map.CurrentPoint().col;
}

}  // namespace

void RogueLikePointButton::Describe(Fields& fields) {
    fields.Required("pointButton", pointButton);
    fields("buttonIcons", _buttonIcons);
    fields.Required("glow", _glow);
    fields.Required("line", _line);
    fields.Required("openLine", _openLine);
    // Icons are looked up by the number of the point's type, so a missing one would be read past
    // the end.
    fields.Expect(
        "buttonIcons",
        [this] { return _buttonIcons.size() == EnumNames<RogueLikePointType>().size(); },
        "needs one for each type of point");
}

void RogueLikePointButton::Render(RogueLikeMap& map, PointIndex mapPoint, GameObject& paths) {
    const RogueLikePoint& point = map.allMapPoints.at(mapPoint);
    Object().position = map.PositionOf(mapPoint);
    DrawPaths(map, mapPoint, paths);

    // Keeps an index and not a reference to the point, which would dangle once the list of points
    // is replaced.
    pointButton->onClick = [map = Handle(&map), mapPoint] { map->PlayerPressedMapPoint(mapPoint); };
    GameObject& icon = pointButton->Object();
    icon.Get<Image>().picture = _buttonIcons[static_cast<int>(point.pointType)];
    if (point.pointType == RogueLikePointType::BossEncounter) icon.SetScale(kBossScale);
    if (IsPassed(map, point)) icon.brightness = kPassedBrightness;

    _glow->SetActive(map.IsReachable(mapPoint));
    if (!map.IsReachable(mapPoint)) return;
    TweenScale(icon, kPulseScale, kPulseSeconds,
               {.ease = Ease::InSine, .loops = TweenOptions::kForever, .pingPong = true});
}

void RogueLikePointButton::DrawPaths(const RogueLikeMap& map, PointIndex mapPoint,
                                     GameObject& paths) const {
    const RogueLikePoint& point = map.allMapPoints[mapPoint];
    // The paths are translucent, so a repeated link would stand out.
    const std::set links(point.linkedBackPoints.begin(), point.linkedBackPoints.end());
    for (const PointIndex from : links) {
        // While the hero stands nowhere, the empty current point equals no index, and the plain
        // line is used.
        const Template& look = from == map.playerCurrentPoint ? *_openLine : *_line;
        Line& path = look.Clone<Line>(paths);
        path.points = {map.PositionOf(from), map.PositionOf(mapPoint)};
        // Judged by where the path ends: with the hero in column 3, a path from 2 to 3 fades and
        // one from 3 to 4 does not.
        if (IsPassed(map, point)) path.Object().opacity = kPassedPathOpacity;
    }
}

}  // namespace tarnwick
