/*
 * Scrolls by moving the boxes themselves: Initialize sets their starting places, then Move shifts
 * each one and passes it to Wrap, which takes Span as the length of the loop. No scroll offset is
 * kept apart from the boxes' own positions.
 */
#include "ui/framework/CircularScrollingList.h"

#include <algorithm>
#include <cmath>

namespace Brawnex::UI {

void CircularScrollingList::AddBox(engine::RectTransform* box) {
    if (box) listBoxes.emplace_back(box);
}

void CircularScrollingList::Initialize() {
    // Done first, so the loop can use each box unchecked and the row has no gaps.
    std::erase_if(listBoxes, [](const engine::Ref<engine::RectTransform>& box) { return !box; });
    for (size_t i = 0; i < listBoxes.size(); ++i) {
        engine::RectTransform* box = listBoxes[i].get();
        engine::Transform* self = transform();
        if (box->transform()->parent() != self) box->transform()->SetParent(self, false);
        box->SetAnchorMin({0.0f, 0.5f});
        box->SetAnchorMax({0.0f, 0.5f});
        box->SetAnchoredPosition({static_cast<float>(i) * boxDistance, 0.0f});
    }
}

float CircularScrollingList::Span() const {
    const float row = static_cast<float>(listBoxes.size()) * boxDistance;
    const engine::RectTransform* own = engine::RectTransform::Of(gameObject());
    // With 3 boxes 200 apart in a list 1080 wide, the row is 600 but the span is 1280.
    return own ? std::max(row, own->rect().width + boxDistance) : row;
}

void CircularScrollingList::Move(float distance) {
    // A NaN or infinite shift would spoil the positions until the next Initialize.
    if (!std::isfinite(distance) || distance == 0.0f) return;
    for (const auto& ref : listBoxes) {
        engine::RectTransform* box = ref.get();
        if (!box) continue;
        engine::Vector2 p = box->anchoredPosition();
        p.x += distance;
        box->SetAnchoredPosition(p);
        Wrap(*box);
    }
}

void CircularScrollingList::Wrap(engine::RectTransform& box) const {
    const float span = Span();
    if (span <= 0.0f) return;
    engine::Vector2 p = box.anchoredPosition();
    // Shift into [-boxDistance, span - boxDistance) by whole spans.
    const float low = -boxDistance;
    // With span 1600 and low -200, x = -250 gives -50, then 1550, and lands at 1350; adding the
    // span turns fmod's negative remainder positive.
    if (p.x < low || p.x >= low + span) {
        p.x = low + std::fmod(std::fmod(p.x - low, span) + span, span);
        box.SetAnchoredPosition(p);
    }
}

}  // namespace Brawnex::UI
