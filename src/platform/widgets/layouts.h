#pragma once

#include <optional>
#include <vector>

#include "platform/geometry/rect.h"
#include "platform/scene/component.h"

namespace tarnwick {

/// Places its object's active children in every frame, in rows from the upper left.
class Layout : public Component {
public:
    /// Places them now, for code that needs their positions before the next frame.
    void Arrange();
    void SetHorizontalSpacing(float spacing) { _spacing.x = spacing; }

    void Describe(Fields& fields) override;

protected:
    /// How many of `children` stand in one row.
    virtual int ColumnsFor(int children) const = 0;

private:
    void OnUpdate(float /*seconds*/) override { Arrange(); }
    Vec2 CellOf(const GameObject& child, const Rect& area) const;
    void FitAround(Vec2 extent) const;

    Vec2 _spacing;
    Margins _padding;
    Vec2 _align{0.5F, 0.5F};
    /// The room for each child. Without it, each takes its own size at its own scale.
    std::optional<Vec2> _cell;
    /// The object takes the size of its children, in each direction in which it does not stretch.
    bool _fit = false;
};

class RowLayout : public Layout {
    int ColumnsFor(int children) const override { return children; }
};

class ColumnLayout : public Layout {
    int ColumnsFor(int /*children*/) const override { return 1; }
};

class GridLayout : public Layout {
public:
    int columns = 1;

    void Describe(Fields& fields) override;

private:
    int ColumnsFor(int /*children*/) const override { return columns; }
};

}  // namespace tarnwick
