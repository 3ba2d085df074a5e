/*
 * Fixes the shared row logic to a horizontal main axis by passing false for isVertical in each
 * pass: widths add up, heights take the largest child. The base LayoutGroup calculation must run
 * first, and only in the horizontal pass.
 */
#pragma once
// HorizontalLayoutGroup: children side by side, left to right.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

    template <class V>
    void Fields(V& v) {
        HorizontalOrVerticalLayoutGroup::Fields(v);
    }
};

}  // namespace engine
