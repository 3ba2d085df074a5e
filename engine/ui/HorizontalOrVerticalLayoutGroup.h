#pragma once
// The shared logic of the horizontal and vertical layout groups: children in
// a row (or column) with spacing. Along the main axis children get their
// preferred sizes, squeezed towards their minimum when space is short and
// grown by their flexible share when there is more; across it they fill the
// group (up to their preferred size unless flexible). childControlWidth/
// Height decide whether the group sets the children's sizes at all;
// childForceExpand makes every child flexible.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("spacing", spacing);
        v("childForceExpandWidth", childForceExpandWidth);
        v("childForceExpandHeight", childForceExpandHeight);
        v("childControlWidth", childControlWidth);
        v("childControlHeight", childControlHeight);
        v("reverseArrangement", reverseArrangement);
    }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;
};

}  // namespace engine
