/*
 * Keeps a value within its bounds, shows it through the anchors of a fill and a handle, and turns
 * presses and drags into new values. Changes go through Set, which clamps, stores, redraws and
 * then notifies. A drag takes the reverse path of the drawing: screen point, position in the
 * parent rect, fraction of its length, then value. OnPointerDown must come before OnDrag, since it
 * sets the offset_ that UpdateDrag subtracts.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
RectTransform* ParentRect(RectTransform* rt) {
    return rt ? rt->parentRect() : nullptr;
}
}  // namespace

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fields can write value_ without clamping, so it is brought into range here, without an
    // event. Set returns early if nothing changed, hence the separate UpdateVisuals.
    Set(value_, false);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    float out = Mathf::Clamp(v, minValue_, maxValue_);
    // std::round takes halves away from zero, so 2.5 becomes 3.
    if (wholeNumbers_) out = std::round(out);
    return out;
}

float Slider::value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

float Slider::normalizedValue() const {
    // Equal bounds leave no range to divide by; the handle then rests at the start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) {
    // With bounds 10 and 20, 0.25 gives 12.5, which whole numbers turn into 13.
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // The new bound can move the value and so fire the event: value 2 with a new minimum of 5
    // becomes 5.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    // Needed even when the value stays: 5 lies at 0.5 of 0..10 but at 0.25 of 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::Set(float input, bool notify) {
    const float v = ClampValue(input);
    // Compared after clamping, so pushing further past a bound fires nothing, and a listener that
    // sets the same value again does not loop.
    if (value_ == v) return;
    value_ = v;
    // Drawn before the event, so listeners find the anchors already up to date.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 lo = Vector2::zero(), hi = Vector2::one();
        // The fill grows from the end where the value is lowest. For n = 0.3 it spans 0 to 0.3, or
        // 0.7 to 1 when reversed; the other axis stays at full stretch.
        if (reverse())
            lo[a] = 1.0f - n;
        else
            hi[a] = n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 lo = Vector2::zero(), hi = Vector2::one();
        // Equal anchors pin the handle to a point on this axis, so its length does not change with
        // the value.
        lo[a] = hi[a] = reverse() ? 1.0f - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return IsActive() && IsInteractable() &&
           eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* container = ParentRect(handleRect_.get());
    if (!container) container = ParentRect(fillRect_.get());
    if (!container) return;
    const Rect r = container->rect();
    const int a = axis();
    // Guards the division by the length below.
    if (r.size()[a] <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            container, eventData.position, eventData.pressEventCamera(), local))
        return;
    // Makes the point relative to the rect's corner. With a rect starting at -100 and 200 long,
    // local 50 becomes 150, so v is 0.75, or 0.25 when reversed.
    local -= r.position();
    const float v = Mathf::Clamp01((local - offset_)[a] / r.size()[a]);
    SetNormalizedValue(reverse() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Drops the grab point of an earlier drag.
    offset_ = Vector2::zero();
    // Pressing on the handle keeps the grab point under the finger.
    RectTransform* handle = handleRect_.get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(
                      handle, eventData.position, eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
                handle, eventData.position, eventData.pressEventCamera(), local))
            offset_ = local;
    } else {
        // A press beside the handle moves the value at once, without waiting for a drag.
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Dragging starts with the first movement, so small adjustments are not swallowed.
    eventData.useDragThreshold = false;
}

}  // namespace engine
