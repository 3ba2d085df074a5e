/*
 * Moves a content rect inside a view rect by drag, wheel, scrollbar or remaining velocity.
 * UpdateBounds caches both rects in the view's local space, and the offset, normalised position
 * and scrollbar calculations read that cache, so it has to run first whenever either rect may have
 * moved. The drag and wheel handlers place the content directly. LateUpdate then applies the
 * elastic return and inertia, samples the velocity of a drag, and passes changes on to the
 * scrollbars and onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
// Turns the distance pulled past an edge into the distance shown, which grows ever more slowly and
// stays below viewSize. A pull of 100 in a view of 100 shows (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    RectTransform* v = viewport_.get();
    return v ? v : rectTransform();
}

void ScrollRect::OnEnable() {
    AttachScrollbars();
    // The present state is stored as the previous one, so enabling alone does not make the next
    // LateUpdate report a change.
    UpdateBounds();
    UpdatePrevData();
}

void ScrollRect::OnDisable() {
    DetachScrollbars();
    // A drag cut off here does not resume after enabling; OnDrag ignores events until a new
    // OnBeginDrag.
    dragging_ = false;
    velocity_ = Vector2::zero();
}

// Detaches first, so a repeated call does not subscribe twice. The listeners pass axis 0 for x and
// 1 for y.
void ScrollRect::AttachScrollbars() {
    // The listeners live while the scroll rect is enabled, so a scrollbar
    // that outlives it never calls into a gone object.
    DetachScrollbars();
    if (Scrollbar* h = horizontalScrollbar_.get())
        horizontalListener_ =
            h->onValueChanged.AddListener([this](float v) { SetNormalizedPosition(v, 0); });
    if (Scrollbar* v = verticalScrollbar_.get())
        verticalListener_ =
            v->onValueChanged.AddListener([this](float value) { SetNormalizedPosition(value, 1); });
}

void ScrollRect::DetachScrollbars() {
    if (Scrollbar* h = horizontalScrollbar_.get())
        h->onValueChanged.RemoveListener(horizontalListener_);
    if (Scrollbar* v = verticalScrollbar_.get())
        v->onValueChanged.RemoveListener(verticalListener_);
    horizontalListener_ = verticalListener_ = {};
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // The old scrollbar must be released before the reference changes, because DetachScrollbars
    // reaches it through that reference.
    DetachScrollbars();
    horizontalScrollbar_ = scrollbar;
    if (IsActive()) AttachScrollbars();
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    DetachScrollbars();
    verticalScrollbar_ = scrollbar;
    if (IsActive()) AttachScrollbars();
    UpdateScrollbars();
}

// ---- bounds ------------------------------------------------------------------

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    const Rect vr = view->rect();
    viewBounds_ = Bounds(Vector3(vr.center().x, vr.center().y, 0), Vector3(vr.width, vr.height, 0));
    RectTransform* c = content_.get();
    if (!c) {
        contentBounds_ = Bounds();
        return;
    }
    view->ForceUpdateRectTransforms();
    // The corners go through world space into the view's space, so a scaled or rotated content is
    // measured by the box around it there.
    Vector3 lo(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity), hi = -lo;
    for (const Vector3& corner : c->worldCorners()) {
        const Vector3 p = view->transform()->InverseTransformPoint(corner);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Vector3 size = hi - lo;
    Vector3 center = (lo + hi) * 0.5f;
    // Content smaller than the view behaves as if it filled it, around its pivot.
    const Vector3 excess = viewBounds_.size() - size;
    // The pivot decides which edge stays put. With a view of 100 and a content of 60, pivot 0
    // moves the centre by +20, which keeps the left edge; pivot 1 keeps the right edge.
    const Vector2 pivot = c->pivot();
    if (excess.x > 0.0f) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0.0f) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = Bounds(center, size);
}

// Returns the correction that brings the content back to the view's edges after a move by delta,
// or zero if no gap opens. With a view of 0..100 and a content of 0..300, a delta of +20 leaves a
// gap on the left and gives -20. UpdateBounds makes the content at least as large as the view, so
// two opposite gaps cannot occur together.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 lo(contentBounds_.min().x, contentBounds_.min().y);
    Vector2 hi(contentBounds_.max().x, contentBounds_.max().y);
    const Vector3 vlo = viewBounds_.min(), vhi = viewBounds_.max();
    if (horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        const float maxOffset = vhi.x - hi.x, minOffset = vlo.x - lo.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        const float maxOffset = vhi.y - hi.y, minOffset = vlo.y - lo.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // A locked axis keeps its present position, whatever the caller worked out for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->SetAnchoredPosition(position);
        // Refreshes the cache, so that later reads in the same frame see the moved content.
        UpdateBounds();
    }
}

// ---- normalised position -----------------------------------------------------

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    const float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (cs <= vs || Mathf::Approximately(cs, vs))
        return viewBounds_.min().x > contentBounds_.min().x ? 1.0f : 0.0f;
    // The hidden part on the left over the whole hidden part: a content of 300 in a view of 100,
    // reaching 50 past the left edge, gives 50 / 200 = 0.25.
    return (viewBounds_.min().x - contentBounds_.min().x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    const float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || Mathf::Approximately(cs, vs))
        return viewBounds_.min().y > contentBounds_.min().y ? 1.0f : 0.0f;
    return (viewBounds_.min().y - contentBounds_.min().y) / (cs - vs);
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The reverse of the getters: a value of 0.25 with 200 hidden puts the content's lower edge 50
    // before the view's. The value is not clamped here.
    const float contentMin = viewBounds_.min()[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    const float moved = position[axis] + contentMin - contentBounds_.min()[axis];
    // Shifts of 0.01 or less are ignored and leave the velocity as it is.
    if (std::fabs(moved - position[axis]) > 0.01f) {
        position[axis] = moved;
        c->SetAnchoredPosition(position);
        // Otherwise inertia would carry the content away from the position just set.
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

// ---- dragging ----------------------------------------------------------------

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing stops content that is still gliding, even if no drag follows.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
    // Pointer and content starts are taken together; OnDrag works from this pair rather than
    // adding up steps, so errors do not build up.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActive() ||
        !content_)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewRect(), eventData.position, eventData.pressEventCamera(), local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // This puts the content exactly at the edge. Elastic then gives part of the pull back: an
    // offset of -100 in a view of 100 ends about 35.5 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // The velocity is kept, so LateUpdate can go on with inertia.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive()) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;  // wheel up moves the content down
    // With one axis enabled, the stronger of the two wheel directions drives it, so a plain
    // vertical wheel also scrolls a horizontal list.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content_ ? content_->anchoredPosition() : Vector2{};
    position += delta * scrollSensitivity;
    // Clamped stops at the edge at once; Elastic may overshoot here and is pulled back in
    // LateUpdate.
    if (movementType == MovementType::Clamped)
        position +=
            CalculateOffset(position - (content_ ? content_->anchoredPosition() : Vector2{}));
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

// ---- per frame ---------------------------------------------------------------

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    // A zero time step would divide by zero in the velocity sample below.
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // Each axis is decided separately: one can spring back while the other still
                // glides.
                if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity_[axis];
                    // A wheel step since the last update makes the return three times slower, so
                    // it works less against the scrolling.
                    const float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
                    position[axis] =
                        Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                          smoothTime, Mathf::Infinity, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    velocity_[axis] = speed;
                } else if (inertia) {
                    // The power makes the slowdown independent of frame rate: at 0.135, two steps
                    // of 0.5 s each keep about 0.367, together 0.135.
                    velocity_[axis] *= std::pow(decelerationRate, dt);
                    // Cuts off the endless tail of the decay, so the movement comes to rest.
                    if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) {
                // Corrected before it is applied, so gliding content never shows a gap.
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            // Blending evens out jerky input: 10 units in 0.02 s is 500 per second, but with
            // weight 0.2 a velocity of 0 rises only to 100. Holding still before release lets it
            // fade.
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
        }
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars();
        onValueChanged.Invoke(normalizedPosition());
        // Stored after the event, so a move made by a listener counts as already reported.
        UpdatePrevData();
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    RectTransform* c = content_.get();
    prevPosition_ = c ? c->anchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::UpdateScrollbars() {
    if (!content_) return;
    UpdateBounds();
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        const float cs = contentBounds_.size().x;
        // The handle shows the visible share and shrinks on overshoot: a view of 100 over 300
        // gives 0.33, and pulled 40 past the edge (100 - 40) / 300 = 0.2.
        h->SetSize(cs > 0.0f ? Mathf::Clamp01(
                                   (viewBounds_.size().x - std::fabs(CalculateOffset({}).x)) / cs)
                             : 1.0f);
        // A notifying call would come back through the listener to SetNormalizedPosition, which
        // can stop the velocity.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        const float cs = contentBounds_.size().y;
        v->SetSize(cs > 0.0f ? Mathf::Clamp01(
                                   (viewBounds_.size().y - std::fabs(CalculateOffset({}).y)) / cs)
                             : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

}  // namespace engine
