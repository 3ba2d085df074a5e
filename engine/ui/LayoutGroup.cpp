/*
 * Gathers the children a layout group places and does the arithmetic shared by the derived groups.
 * CalculateLayoutInputHorizontal has to run first, since it refills the child list the derived
 * groups work from. Axis 0 is horizontal and 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* go = t->GetChild(i)->gameObject();
        RectTransform* rt = RectTransform::Of(go);
        if (!rt || !go->activeInHierarchy()) continue;
        bool ignored = false;
        // One enabled ignorer is enough to leave the child out; a disabled one has no say.
        for (const ILayoutIgnorer* ig : go->GetComponents<ILayoutIgnorer>()) {
            const auto* b = dynamic_cast<const Behaviour*>(ig);
            if ((!b || b->isActiveAndEnabled()) && ig->ignoreLayout()) ignored = true;
        }
        if (!ignored) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The anchor counts row by row in threes: 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so
    // 0.5 down.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform()->rect().size()[axis];
    // Width 200, padding 10 + 10 and content 100 leave 80; centred, the start is 10 + 40 = 50.
    // Content that is too large makes this negative.
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
