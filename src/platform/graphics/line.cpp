/*
 * Draws a line as a strip of quads between ribs, which are cuts across it at each point. `RibsOf`
 * measures how far along each point lies and puts both ends of its rib on the screen.
 * `DrawStretch` then draws any stretch of that length, cutting new ribs with `Between` where it
 * starts or ends amid a segment. A plain line is a single stretch, and a dashed one is a stretch
 * for each dash.
 */
#include "platform/graphics/line.h"

#include "platform/graphics/canvas.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

/// A cut across the ribbon: how far along it lies, and its two ends on the screen.
struct Rib {
    float along;
    Vec2 right;
    Vec2 left;
};

std::vector<Rib> RibsOf(const Line& line, const Affine& toScreen) {
    const std::vector<Vec2>& points = line.points;
    std::vector<Rib> ribs(points.size());
    for (int i = 1; i < Count(points); ++i) {
        ribs[i].along = ribs[i - 1].along + Distance(points[i - 1], points[i]);
    }
    // Points that all coincide have no length to divide by and no direction. `Draw` takes the
    // empty list as nothing to draw. The list has a last rib here because `Draw` wants at least
    // two points.
    if (ribs.back().along <= 0) return {};
    for (int i = 0; i < Count(points); ++i) {
        // The direction at a point runs from the point before it to the one after, so neighbouring
        // quads share a rib and leave no gap at a bend. The first and last points have one
        // neighbour and use themselves as the other.
        const Vec2 ahead = points[std::min(i + 1, Count(points) - 1)] - points[std::max(i - 1, 0)];
        const float fraction = ribs[i].along / ribs.back().along;
        // A line of width 4 with an end width of 0 is 2 wide halfway along its length.
        const float width = Lerp(line.width, line.endWidth.value_or(line.width), fraction);
        const Vec2 side = Vec2{-ahead.y, ahead.x}.Normalized() * (width / 2);
        ribs[i].right = toScreen.Point(points[i] - side);
        ribs[i].left = toScreen.Point(points[i] + side);
    }
    return ribs;
}

Rib Between(const Rib& a, const Rib& b, float along) {
    // The two ribs must lie at different distances. `DrawStretch` sees to it by skipping segments
    // in which nothing is left to draw.
    const float fraction = (along - a.along) / (b.along - a.along);
    return {along, Lerp(a.right, b.right, fraction), Lerp(a.left, b.left, fraction)};
}

void DrawStretch(Canvas& canvas, const std::vector<Rib>& ribs, float start, float length,
                 Paint paint) {
    for (int i = 1; i < Count(ribs); ++i) {
        const float from = std::max(start, ribs[i - 1].along);
        const float to = std::min(start + length, ribs[i].along);
        if (from >= to) continue;
        const Rib a = Between(ribs[i - 1], ribs[i], from);
        const Rib b = Between(ribs[i - 1], ribs[i], to);
        // The picture is spread over the stretch, not over the segment. With a dash of 10 and a
        // gap of 5, the third dash starts at 30; a point at 35 splits it into quads that show the
        // halves 0 to 0.5 and 0.5 to 1.
        paint.part = {{(from - start) / length, 0}, {(to - start) / length, 1}};
        canvas.DrawQuad({a.right, b.right, b.left, a.left}, paint);
    }
}

}  // namespace

void Line::Describe(Fields& fields) {
    fields("points", points);
    fields("picture", picture);
    fields("color", color);
    fields("width", width);
    fields("endWidth", endWidth);
    fields("dash", dash);
    fields("gap", gap);
    fields("additive", additive);
}

void Line::SetCurve(Vec2 from, Vec2 bend, Vec2 to) {
    constexpr int kSegments = 24;
    points.clear();
    for (int i = 0; i <= kSegments; ++i) {
        const float fraction = static_cast<float>(i) / kSegments;
        // A quadratic Bézier curve: halfway it lies at a quarter of `from`, half of `bend` and a
        // quarter of `to`, so it is pulled towards `bend` without reaching it.
        points.push_back(Lerp(Lerp(from, bend, fraction), Lerp(bend, to, fraction), fraction));
    }
}

void Line::Draw(Canvas& canvas) {
    if (Count(points) < 2) return;
    const std::vector<Rib> ribs = RibsOf(*this, canvas.Place().matrix);
    Paint paint{.color = color, .additive = additive};
    if (picture) paint.texture = canvas.GetRenderer().TextureOf(*picture, nullptr);
    if (ribs.empty() || (picture && !paint.texture)) return;

    const float length = ribs.back().along;
    if (dash <= 0) return DrawStretch(canvas, ribs, 0, length, paint);
    // Counted, since adding a short step to a long distance in floats may never get further.
    const float step = dash + std::max(gap, 0.0F);
    // A last dash that runs past the end of the line is cut there, and its picture with it.
    for (int count = 0; static_cast<float>(count) * step < length; ++count) {
        DrawStretch(canvas, ribs, static_cast<float>(count) * step, dash, paint);
    }
}

}  // namespace tarnwick
