/*
 * Resizes the scroll content to fit its grid. Awake caches the components, cell size and padding,
 * and LateUpdate applies the size that FittedSize computes from them and the current child count.
 */
#include "ui/screens/main_menu/DynamicScrollFitter.h"

#include "engine/core/Transform.h"

namespace Brawnex::UI {

void DynamicScrollFitter::Awake() {
    myTransform = GetComponent<engine::RectTransform>();
    layoutGroup = GetComponent<engine::GridLayoutGroup>();
    if (engine::GridLayoutGroup* grid = layoutGroup.get()) {
        // Copied once, so later changes to the grid's cell size or padding are not picked up,
        // whereas spacing and constraintCount are read on each call.
        cellSize = grid->cellSize;
        padding = grid->padding;
    }
}

engine::Vector2 DynamicScrollFitter::FittedSize() const {
    engine::RectTransform* rect = myTransform.get();
    engine::GridLayoutGroup* grid = layoutGroup.get();
    if (!rect) return {};
    engine::Vector2 size = rect->rect().size();
    if (!grid || grid->constraintCount <= 0) return size;
    // For example, 8 children with a constraint of 2 give 4 lines; cells 100 high, spacing 10 and
    // padding 5 + 5 make 110 * 4 + 10 = 450.
    const float perLine = static_cast<float>(rect->transform()->childCount()) /
                          static_cast<float>(grid->constraintCount);
    if (DoExpandX)
        size.x = (cellSize.x + grid->spacing.x) * perLine + padding.left + padding.right;
    if (DoExpandY)
        size.y = (cellSize.y + grid->spacing.y) * perLine + padding.top + padding.bottom;
    return size;
}

void DynamicScrollFitter::LateUpdate() {
    engine::RectTransform* rect = myTransform.get();
    if (!rect) return;
    newScale = FittedSize();
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, newScale.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, newScale.y);
}

}  // namespace Brawnex::UI
