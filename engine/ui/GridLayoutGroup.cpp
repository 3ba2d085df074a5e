/*
 * Arranges children in equal cells, in passes that must run in order: horizontal input, horizontal
 * layout, vertical input, vertical layout. The input passes report the space the grid wants, and
 * the flexible row count depends on the width that the horizontal pass settled. The first layout
 * pass only sizes the children; the second works out columns and rows, aligns the block of used
 * cells and places each child on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintValue();
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns; the small subtraction keeps float error from adding one. 7
        // children in 3 rows need 3 columns, while 6 / 3 gives 1.999 and so 2.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(count() / static_cast<float>(constraintValue()) - 0.001f));
    } else {
        minColumns = 1;
        // With no constraint the preferred shape is roughly square: 10 children have a root of
        // about 3.16 and so prefer 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count()))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    // One spacing is taken off because n columns have n - 1 gaps. With padding 20, cells of 100,
    // spacing 10 and 3 columns: 20 + 330 - 10 = 340. The -1 states no flexible size.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows =
            static_cast<int>(std::ceil(count() / static_cast<float>(constraintValue()) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintValue();
    } else {
        // Reads the real width, so the horizontal layout must already be applied. Adding one
        // spacing makes up for the last column having no gap after it: 320 wide with cells of 100
        // and spacing 10 gives 330 / 110 = 3 columns, where 320 / 110 would give 2.
        const float width = rectTransform()->rect().width;
        const int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(count() / static_cast<float>(cellCountX)));
    }
    const float minSpace =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        // The horizontal pass only sizes the cells; both positions need the
        // final width, so they are set in the vertical pass.
        for (RectTransform* child : children) {
            // With both anchors on the same point, sizeDelta is the size itself, so the cell size
            // holds whatever the parent's size.
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const Rect r = rectTransform()->rect();
    const int n = count();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintValue();
        // Integer division rounded up: 7 children in 3 columns give 2 full rows and 1 partial one,
        // so 3. Up to 3 children stay in a single row.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintValue();
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less would never fill the width, so the count is unbounded here;
        // the clamps below bring it down to what the children need.
        cellCountX = cellSize.x + spacing.x <= 0.0f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.width - padding.horizontal() + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0.0f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.height - padding.vertical() + spacing.y + 0.001f) /
                                           (cellSize.y + spacing.y))));
    }
    // The corner's value holds two flags: the remainder by 2 means right, the quotient means
    // lower. LowerRight = 3 gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so that alignment works on the visible block: if 10
        // columns fit and there are 4 children, the block is 4 by 1.
        actualX = std::clamp(cellCountX, 1, std::max(n, 1));
        actualY = std::clamp(
            cellCountY, 1,
            std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis)))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(n, 1));
        actualX = std::clamp(
            cellCountX, 1,
            std::max(1, static_cast<int>(std::ceil(n / static_cast<float>(cellsPerMainAxis)))));
    }
    const Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                           actualY * cellSize.y + (actualY - 1) * spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int posX, posY;
        if (startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1. The vertical start axis
            // swaps the two formulas and so fills column by column.
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Starting from the right or bottom mirrors the index inside the used block: with 3
        // columns, column 0 becomes 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * posX, cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * posY, cellSize.y);
    }
}

}  // namespace engine
