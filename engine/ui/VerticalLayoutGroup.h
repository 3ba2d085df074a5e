/*
 * Lays children out in a column by passing each layout step to the shared base with its vertical
 * flag set, for axis 0 (horizontal) and axis 1 (vertical).
 */
#pragma once
// VerticalLayoutGroup: children stacked top to bottom.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        // LayoutGroup's own step runs here, ahead of the axis 0 calculation, and not in the
        // vertical pass.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

    template <class V>
    void Fields(V& v) {
        HorizontalOrVerticalLayoutGroup::Fields(v);
    }
};

}  // namespace engine
