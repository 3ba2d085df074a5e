#pragma once
// LayoutGroup: the base of the groups that size and place their children
// (horizontal, vertical, grid). It collects the children that take part
// (active, not ignoring layout), keeps the group's own computed sizes for its
// parent's layout, and offers the placement helpers: padding, and the child
// alignment that decides where leftover space goes.

#include <vector>

#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Collects the children; derived groups then compute their sizes.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    /// The children laid out, in sibling order.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    template <class V>
    void Fields(V& v) {
        UIBehaviour::Fields(v);
        v("padding", padding);
        v("childAlignment", childAlignment);
    }

protected:
    LayoutGroup() = default;

    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    /// Where content of `requiredSpaceWithoutPadding` starts along the axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// 0, 0.5 or 1 from the child alignment.
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
