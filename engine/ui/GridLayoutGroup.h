#pragma once
// GridLayoutGroup: children in cells of cellSize with spacing, filled from
// startCorner along startAxis. The column (or row) count is free (as many as
// fit) or fixed by the constraint.

#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    /// Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("startCorner", startCorner);
        v("startAxis", startAxis);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("constraint", constraint);
        v("constraintCount", constraintCount);
    }

private:
    void SetCellsAlongAxis(int axis);
    int count() const { return static_cast<int>(rectChildren().size()); }
    int constraintValue() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace engine
