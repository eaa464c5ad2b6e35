/*
 * Decides where one can walk and finds ways around obstacles. The constructor gathers the edges
 * first, because the corners are taken from them, and the queries then leave all of this
 * unchanged. Contains is the test that the rest relies on: NearestTo applies it to candidate
 * points, IsClear to the stretches of a straight line, and FindPath joins stops between which
 * IsClear finds the line free.
 */
#include "platform/paths/walkable_area.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "platform/base/lists.h"

namespace tarnwick {
namespace {

/// A point this near to an edge lies on it. Ways run along edges, and rounding must not bar them.
constexpr float kEdgeWidth = 0.02F;
constexpr float kUnreached = std::numeric_limits<float>::infinity();

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 way = to - from;
    // A segment of no length would divide 0 by 0 below.
    if (way == Vec2{}) return from;
    // The clamp keeps the result on the segment. From (0, 0) to (10, 0), the point (14, 3) gives
    // 1.4, cut to 1, and so the end (10, 0).
    return from + way * std::clamp(Dot(point - from, way) / Dot(way, way), 0.0F, 1.0F);
}

/// How far along the segment a-b it meets the segment c-d, from 0 to 1.
std::optional<float> Meeting(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    constexpr float kSlack = 1e-4F;
    const float turn = Cross(b - a, d - c);
    // Parallel segments count as not meeting, even when they overlap.
    if (turn == 0) return std::nullopt;
    // For (0, 0)-(10, 0) and (4, -2)-(4, 2), `turn` is 40, so they meet 16 / 40 = 0.4 along the
    // first and 20 / 40 = 0.5 along the second.
    const float alongFirst = Cross(c - a, d - c) / turn;
    const float alongSecond = Cross(c - a, b - a) / turn;
    // Only the second segment gets slack, so that rounding cannot let a line slip past the end of
    // an edge. The first must stay within 0 to 1, as callers interpolate with it.
    const bool meets =
        alongFirst >= 0 && alongFirst <= 1 && alongSecond >= -kSlack && alongSecond <= 1 + kSlack;
    return meets ? std::optional(alongFirst) : std::nullopt;
}

enum class Side { Inside, OnEdge, Outside };

Side SideOf(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    for (int i = 0; i < Count(polygon); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % Count(polygon)];
        // Edges are settled before the ray's verdict counts, since rounding could put a point on
        // an edge to either side.
        if (Distance(NearestOnSegment(a, b, point), point) <= kEdgeWidth) return Side::OnEdge;
        // A ray to the right leaves the polygon if it crosses an odd number of edges.
        const bool spansRay = (a.y > point.y) != (b.y > point.y);
        // `spansRay` rules out level edges, so the division is never by zero. It also counts a
        // corner at the ray's height for just one of two edges that pass through it.
        if (spansRay && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside ? Side::Inside : Side::Outside;
}

/// A point that the search may pass through.
struct Stop {
    Vec2 place;
    float walked = kUnreached;
    int cameFrom = -1;
    bool settled = false;
};

/// The open stop on the most promising way to `goal`, or -1.
int MostPromising(const std::vector<Stop>& stops, Vec2 goal) {
    // Stops not reached yet have an infinite estimate, which is never below `shortest`. When only
    // those and settled stops are left, the result stays -1 and the search ends.
    int best = -1;
    float shortest = kUnreached;
    for (int i = 0; i < Count(stops); ++i) {
        const float estimate = stops[i].walked + Distance(stops[i].place, goal);
        if (stops[i].settled || estimate >= shortest) continue;
        best = i;
        shortest = estimate;
    }
    return best;
}

std::vector<Vec2> WayTo(const std::vector<Stop>& stops, int last) {
    std::vector<Vec2> way;
    // Follows `cameFrom` back from the end. The start keeps its -1, which ends the loop.
    for (int at = last; at >= 0; at = stops[at].cameFrom) way.push_back(stops[at].place);
    std::ranges::reverse(way);
    return way;
}

}  // namespace

WalkableArea::WalkableArea(Polygon outline, std::vector<Polygon> obstacles)
    : _outline(std::move(outline)), _obstacles(std::move(obstacles)) {
    AddEdges(_outline);
    for (const Polygon& obstacle : _obstacles) AddEdges(obstacle);
    FindCorners();
}

void WalkableArea::AddEdges(const Polygon& polygon) {
    for (int i = 0; i < Count(polygon); ++i) {
        _edges.push_back({polygon[i], polygon[(i + 1) % Count(polygon)]});
    }
}

void WalkableArea::FindCorners() {
    const auto add = [this](Vec2 point) {
        const auto isSame = [&](Vec2 corner) { return Distance(corner, point) <= kEdgeWidth; };
        // Corners buried in an obstacle or outside the outline are dropped, and near duplicates
        // are merged, as each corner adds a stop to every search.
        if (std::ranges::none_of(_corners, isSame) && Contains(point)) _corners.push_back(point);
    };
    for (const Edge& edge : _edges) add(edge.from);
    // Overlapping polygons also form corners where their edges cross. Taking `j` below `i` tests
    // each pair once.
    for (int i = 0; i < Count(_edges); ++i) {
        const Edge& edge = _edges[i];
        for (int j = 0; j < i; ++j) {
            const auto along = Meeting(edge.from, edge.to, _edges[j].from, _edges[j].to);
            if (along) add(Lerp(edge.from, edge.to, *along));
        }
    }
}

bool WalkableArea::Contains(Vec2 point) const {
    return SideOf(_outline, point) != Side::Outside &&
           std::ranges::none_of(_obstacles, [&](const Polygon& obstacle) {
               // Only the inside of an obstacle bars the way. Its edge stays walkable, so a path
               // can hug it.
               return SideOf(obstacle, point) == Side::Inside;
           });
}

Vec2 WalkableArea::NearestTo(Vec2 point) const {
    if (Contains(point)) return point;
    Vec2 nearest = point;
    float shortest = kUnreached;
    const auto consider = [&](Vec2 candidate) {
        if (Distance(candidate, point) >= shortest || !Contains(candidate)) return;
        nearest = candidate;
        shortest = Distance(candidate, point);
    };
    // The nearest point of an edge may be covered by another obstacle, so the corners are tried as
    // well. If no candidate is walkable, the point comes back unchanged.
    for (const Edge& edge : _edges) consider(NearestOnSegment(edge.from, edge.to, point));
    for (Vec2 corner : _corners) consider(corner);
    return nearest;
}

// The edges cut the line into stretches, each of which is walkable throughout or not at all.
bool WalkableArea::IsClear(Vec2 from, Vec2 to) const {
    std::vector<float> cuts = {0, 1};
    for (const Edge& edge : _edges) {
        if (const auto along = Meeting(from, to, edge.from, edge.to)) cuts.push_back(*along);
    }
    std::ranges::sort(cuts);
    for (int i = 1; i < Count(cuts); ++i) {
        // Cuts at 0, 0.25, 0.75 and 1 are tested at 0.125, 0.5 and 0.875. Equal cuts merely test
        // the meeting point itself.
        if (!Contains(Lerp(from, to, (cuts[i - 1] + cuts[i]) / 2))) return false;
    }
    return true;
}

// An A* search over the corners that can see each other.
std::vector<Vec2> WalkableArea::FindPath(Vec2 from, Vec2 to) const {
    constexpr int kGoal = 1;
    const Vec2 goal = NearestTo(to);
    // The start is stop 0 and the goal stop 1, which `kGoal` relies on. Both are present even when
    // they coincide, so a path that is found has at least two points.
    std::vector<Stop> stops = {{.place = NearestTo(from), .walked = 0}, {.place = goal}};
    for (Vec2 corner : _corners) stops.push_back({.place = corner});

    for (int at = 0; at >= 0; at = MostPromising(stops, goal)) {
        // The straight distance never overrates what is left to walk, so the way is the shortest
        // once the goal is the most promising stop.
        if (at == kGoal) return WayTo(stops, at);
        stops[at].settled = true;
        const Stop here = stops[at];
        for (Stop& next : stops) {
            const float walked = here.walked + Distance(here.place, next.place);
            // IsClear goes through all edges, so it is asked last, only for a stop that this way
            // would improve.
            if (next.settled || walked >= next.walked || !IsClear(here.place, next.place)) continue;
            next.walked = walked;
            next.cameFrom = at;
        }
    }
    return {};
}

}  // namespace tarnwick
