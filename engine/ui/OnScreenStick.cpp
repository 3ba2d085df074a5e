/*
 * Feeds pointer events to a VirtualStick and moves the knob and background to where it says. Start
 * records the knob's rest position, and pointer positions are converted to the knob's anchored
 * coordinates before the stick sees them. A handled press, drag or release ends in PlaceKnob.
 */
#include "engine/ui/OnScreenStick.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* OnScreenStick::knob() const {
    RectTransform* k = knob_.get();
    return k ? k : rectTransform();
}

void OnScreenStick::Start() {
    restPosition_ = knob()->anchoredPosition();
    stick_.SetOrigin(restPosition_);
    started_ = true;
}

void OnScreenStick::OnDisable() {
    if (stick_.dragging()) stick_.Release();
    // Before Start there is no recorded rest position, so the knob stays where it is.
    if (started_) {
        stick_.SetOrigin(restPosition_);
        PlaceKnob();
    }
}

bool OnScreenStick::LocalPoint(const PointerEventData& eventData, Vector2& point) const {
    const RectTransform* space = knob()->parentRect();
    if (!space) {
        point = eventData.position;
        return true;
    }
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            space, eventData.position, eventData.pressEventCamera(), point))
        return false;
    // Anchored positions are relative to the anchor point, local points to
    // the parent's pivot: shift by the anchor reference.
    const RectTransform* k = knob();
    const Rect r = space->rect();
    // With the parent's rect from -100 to 100 and the anchor at (0, 0), the local point (-60, -60)
    // becomes (40, 40).
    const Vector2 anchor = k->anchorMin() + (k->anchorMax() - k->anchorMin()) * k->pivot();
    point -= r.position() + r.size() * anchor;
    return true;
}

void OnScreenStick::PlaceKnob() {
    knob()->SetAnchoredPosition(stick_.knobPosition());
    if (RectTransform* bg = background_.get()) bg->SetAnchoredPosition(stick_.origin());
}

void OnScreenStick::OnPointerDown(PointerEventData& eventData) {
    Vector2 p;
    if (!LocalPoint(eventData, p)) return;
    // Dynamic mode keeps the current origin here; the others press from the rest position.
    if (stick_.behaviour != VirtualStick::Behaviour::ExactPositionWithDynamicOrigin)
        stick_.SetOrigin(restPosition_);
    stick_.Press(p);
    PlaceKnob();
}

void OnScreenStick::OnDrag(PointerEventData& eventData) {
    Vector2 p;
    if (!stick_.dragging() || !LocalPoint(eventData, p)) return;
    stick_.Drag(p);
    PlaceKnob();
}

void OnScreenStick::OnPointerUp(PointerEventData&) {
    stick_.Release();
    // Has to precede PlaceKnob, which reads the origin for the background.
    stick_.SetOrigin(restPosition_);
    PlaceKnob();
}

void OnScreenStick::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Small pushes count as drags without crossing a threshold first.
    eventData.useDragThreshold = false;
}

}  // namespace engine
