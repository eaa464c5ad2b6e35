/*
 * Arrange works in two passes: it first measures the widest child of each column and the tallest
 * of each row, then walks through the same slots and puts each child into its own. Between the
 * passes the object may be resized around the result. The y axis points up, so rows advance by
 * subtraction.
 */
#include "platform/widgets/layouts.h"

#include <numeric>

#include "platform/screens/screen_fields.h"

namespace tarnwick {
namespace {

float SpanOf(const std::vector<float>& lengths, float spacing) {
    // Without this, an empty list would give minus one spacing. Lengths 10, 20 and 30 with spacing
    // 5 give 70.
    if (lengths.empty()) return 0;
    return std::accumulate(lengths.begin(), lengths.end(), 0.0F) +
           spacing * static_cast<float>(Count(lengths) - 1);
}

/// Puts the middle of `child` at `point` of its parent's space.
void CenterAt(GameObject& child, Vec2 point, const Rect& parent) {
    const Rect own = child.PlacedIn({{}, parent}).rect;
    // The middle of the child's own rectangle is scaled with the child, and the anchor is taken
    // away because `position` counts from it.
    child.position = point - own.Center() * child.scale - child.AnchorIn(parent);
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields("spacing", _spacing);
    fields("padding", _padding);
    ReadRectPoint(fields, "align", _align);
    fields("cell", _cell);
    fields("fit", _fit);
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Required("columns", columns);
    if (columns < 1) fields.Entry().At("columns").Fail("must be at least 1");
}

Vec2 Layout::CellOf(const GameObject& child, const Rect& area) const {
    return _cell ? *_cell : child.PlacedIn({{}, area}).rect.Size() * child.scale;
}

void Layout::FitAround(Vec2 extent) const {
    GameObject& object = Object();
    // Equal anchors mean no stretching in this direction, so here `size` alone sets the length.
    if (object.anchorMin.x == object.anchorMax.x) object.size.x = extent.x + _padding.Total().x;
    if (object.anchorMin.y == object.anchorMax.y) object.size.y = extent.y + _padding.Total().y;
}

void Layout::Arrange() {
    const std::vector<GameObject*> children = Filtered(Object().Children(), [](auto* child) {
        return child->IsActive() && !child->IsDestroyed();
    });
    // A row layout without children asks for 0 columns, which would divide by zero below and leave
    // no `widths[0]`.
    const int columns = std::max(ColumnsFor(Count(children)), 1);
    std::vector<float> widths(columns);
    // Rounded up: 7 children in 3 columns need 3 rows.
    std::vector<float> heights((Count(children) + columns - 1) / columns);
    Rect rect = Object().LocalRect();
    for (int i = 0; i < Count(children); ++i) {
        const Vec2 cell = CellOf(*children[i], rect);
        widths[i % columns] = std::max(widths[i % columns], cell.x);
        heights[i / columns] = std::max(heights[i / columns], cell.y);
    }
    // A short first row keeps the places that its children would have in a full one.
    for (int i = std::max(Count(children), 1); i < columns; ++i) widths[i] = widths[0];

    const Vec2 extent{SpanOf(widths, _spacing.x), SpanOf(heights, _spacing.y)};
    if (_fit) {
        FitAround(extent);
        // The fitting may have changed the size, and the placing must use the new one.
        rect = Object().LocalRect();
    }
    // The upper left corner of the block of slots. Without padding, a block 80 wide in a width of
    // 200 at alignment 0.5 starts 100 - 40 = 60 from the left. The height is added because the
    // alignment yields the lower corner.
    const Vec2 start = _padding.Inside(rect).At(_align) - extent * _align + Vec2{0, extent.y};
    Vec2 corner = start;
    for (int i = 0; i < Count(children); ++i) {
        const Vec2 slot{widths[i % columns], heights[i / columns]};
        const Vec2 spare = slot - CellOf(*children[i], rect);
        const Vec2 center = corner + Vec2{slot.x, -slot.y} / 2;
        // Moves a child within a slot larger than itself. At alignment 0, a child 60 wide in a
        // slot of 100 shifts by 40 * -0.5 = -20, so the left edges meet.
        CenterAt(*children[i], center + spare * (_align - Vec2{0.5F, 0.5F}), rect);
        corner.x += slot.x + _spacing.x;
        if ((i + 1) % columns == 0) corner = {start.x, corner.y - slot.y - _spacing.y};
    }
}

}  // namespace tarnwick
