/*
 * Keeps a value from 0 to 1 and shows it through the handle's anchors; dragging turns the pointer
 * position back into a value. OnBeginDrag stores where the handle was gripped, and UpdateDrag uses
 * that offset on each later move. The handle's parent rect serves as the track.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    UpdateVisuals();
}

float Scrollbar::value() const {
    float v = value_;
    // Rounded on reading, while value_ keeps the exact input: with 5 steps, 0.6 reads as
    // round(2.4) / 4 = 0.5.
    if (numberOfSteps_ > 1) v = std::round(v * (numberOfSteps_ - 1)) / (numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Set(float input, bool notify) {
    const float before = value();
    value_ = Mathf::Clamp01(input);
    UpdateVisuals();
    // Compares the rounded values, so movement within one step raises no event.
    if (notify && before != value()) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps < 0 ? 0 : steps;
    Set(value_, true);
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle) return;
    const int a = axis();
    // Only the part of the track not covered by the handle is travelled. Value 0.25 and size 0.2
    // give 0.2, so anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    if (reverse()) {
        lo[a] = 1.0f - movement - size_;
        hi[a] = 1.0f - movement;
    } else {
        lo[a] = movement;
        hi[a] = movement + size_;
    }
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Stays zero for a press outside the handle, so the handle's centre then jumps to the pointer.
    offset_ = Vector2::zero();
    RectTransform* handle = handleRect_.get();
    if (!handle || !IsInteractable()) return;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.pressPosition,
                                                           eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
                handle, eventData.pressPosition, eventData.pressEventCamera(), local))
            offset_ = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable())
        return;
    UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    RectTransform* container = handle ? handle->parentRect() : nullptr;
    if (!container) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            container, eventData.position, eventData.pressEventCamera(), local))
        return;
    const Rect track = container->rect();
    const Vector2 handleCenter = local - offset_ - track.position();
    // The handle's own size beyond its anchors does not move it.
    const Vector2 handleCorner =
        handleCenter - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    const int a = axis();
    const float remaining = track.size()[a] * (1.0f - size_);
    // A handle that fills the track cannot move, and the division below needs a positive length.
    if (remaining <= 0.0f) return;
    // On a track of 200 with size 0.2, 160 remain; a corner at 40 gives 0.25.
    const float v = Mathf::Clamp01(handleCorner[a] / remaining);
    SetValue(reverse() ? 1.0f - v : v);
}

}  // namespace engine
