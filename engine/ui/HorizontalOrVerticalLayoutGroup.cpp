/*
 * Measures and places children in a line for both the row and the column group. For each axis
 * CalcAlongAxis() must run before SetChildrenAlongAxis(), because the second shares out space
 * using the totals the first stored. Both get each child's sizes from GetChildSizes(), so
 * measuring and placing follow the same rules. Along the line sizes are summed; across it the
 * largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    if (!controlSize) {
        // An uncontrolled child keeps its own size, so minimum and preferred are equal and it
        // cannot be squeezed.
        min = preferred = child->sizeDelta()[axis];
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their share of the line grows, while the child itself
    // is only aligned within that share.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding =
        static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the line: axis 1 of a horizontal group (false ^ true) or axis
    // 0 of a vertical one (true ^ false).
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, but the last has no gap behind it: three children
    // of 50 with spacing 10 give 180 - 10 = 170 plus padding. An empty group keeps just its
    // padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A child may report a minimum above its preferred size; the total preferred must not fall
    // below the total minimum, as placing interpolates between the two.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform()->rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const float axisPadding =
        static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // A copy, because reversing must not disturb the group's own child list.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float inner = size - axisPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // Fills the inner space within the child's limits: inner 200, minimum 50 and preferred
            // 120 give 120, while a flexible child gets the full 200. A minimum larger than the
            // inner space wins and overflows.
            const float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // Aligns a child that keeps its size within the space it was given: 200 available,
                // 100 wide and alignment 0.5 shift it by 50.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // Spare space goes one of two ways. With nothing flexible, the whole line is shifted by
        // the alignment; the padding is taken out of the total since GetStartOffset() is given
        // content size only. Otherwise each flexible unit gets an equal part: size 400, preferred
        // 300 and 2 units give 50 per unit.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - axisPadding);
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Says how far children grow from minimum to preferred: minimum 100, preferred 300 and size
    // 200 give 0.5. Equal totals would divide by zero, so they leave it at 0.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the allotted size, not the child's own, so uncontrolled children keep their
        // place in the line.
        pos += childSize + spacing;
    }
}

}  // namespace engine
