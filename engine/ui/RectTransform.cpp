/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and the Transform's
 * local x and y, and takes moves made on the Transform back into the anchored position. rect()
 * climbs the ancestry, while the methods ending in In take a parent rect already worked out, so a
 * walk down a chain or subtree needn't climb again. Setters sync before changing values and then
 * write the element, with its descendants when its own rect may change. Many const methods also
 * write, through mutable members and the Transform.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject* go) {
    return go ? go->GetComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::Require(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

// Looks at the direct parent only: a plain Transform in between cuts the chain, and the element is
// then placed as a root.
RectTransform* RectTransform::parentRect() const {
    Transform* t = transform();
    Transform* parent = t ? t->parent() : nullptr;
    const GameObject* go = parent ? parent->gameObject() : nullptr;
    return go ? parentRect_.Get(*go) : nullptr;
}

RectTransform* RectTransform::childRect(int index) const {
    Transform* t = transform();
    if (!t || index < 0 || index >= t->childCount()) return nullptr;
    const GameObject* go = t->GetChild(index)->gameObject();
    // Slots belong to child positions, not to children, so the object now at that index is passed
    // to Get on each call.
    if (childRects_.size() <= static_cast<size_t>(index)) childRects_.resize(index + 1);
    return childRects_[static_cast<size_t>(index)].Get(*go);
}

uint8_t RectTransform::layoutKinds() const {
    const GameObject* go = gameObject();
    if (!go) return 0;
    if (go->componentChanges() != layoutSeen_) {
        layoutSeen_ = go->componentChanges();
        // Cleared first, so the bit of a removed component doesn't linger.
        layoutKinds_ = 0;
        if (go->GetComponent<ILayoutController>()) layoutKinds_ |= kLayoutController;
        if (go->GetComponent<ILayoutGroup>()) layoutKinds_ |= kLayoutGroup;
        if (go->GetComponent<ILayoutElement>()) layoutKinds_ |= kLayoutElement;
    }
    return layoutKinds_;
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    if (!parent) return RectIn(nullptr);
    const Rect pr = parent->rect();
    return RectIn(&pr);
}

Rect RectTransform::RectIn(const Rect* parent) const {
    const Vector2 parentSize = parent ? parent->size() : Vector2::zero();
    // For example, a parent of 800 x 600, anchors (0, 0) to (1, 0.5) and a size delta of (-20, 40)
    // give 780 x 340; a centred pivot then puts the lower left corner at (-390, -170).
    const Vector2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_ * size, size);
}

Vector2 RectTransform::AnchorReference(const Rect* parent) const {
    if (!parent) return Vector2::zero();
    // The pivot picks a point within the anchors' span: x anchors 0.25 and 0.75 with pivot 1 give
    // 0.75, which is 200 in a parent reaching from -400 to 400.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent->position() + parent->size() * anchor;
}

void RectTransform::SyncFromTransform() const {
    Transform* t = transform();
    // Before the first write there is nothing to compare with, so the Transform's earlier x and y
    // are not taken over.
    if (!t || !wrote_) return;
    const Vector3 lp = t->localPosition();
    if (lp.x != written_.x || lp.y != written_.y) {
        anchoredPosition_ += Vector2(lp.x, lp.y) - written_;
        // Without this the same move would be added again at the next sync.
        written_ = {lp.x, lp.y};
    }
}

void RectTransform::Apply() const {
    const RectTransform* parent = parentRect();
    if (!parent) return ApplyIn(nullptr);
    const Rect pr = parent->rect();
    ApplyIn(&pr);
}

void RectTransform::ApplyIn(const Rect* parent) const {
    Transform* t = transform();
    if (!t) return;
    // Must come before the write below, which would otherwise undo a move made on the Transform.
    SyncFromTransform();
    const Vector2 want = AnchorReference(parent) + anchoredPosition_;
    const Vector3 lp = t->localPosition();
    if (lp.x != want.x || lp.y != want.y) t->SetLocalPosition({want.x, want.y, lp.z});
    written_ = want;
    wrote_ = true;
}

void RectTransform::ApplySubtree() const {
    const RectTransform* parent = parentRect();
    if (!parent) return ApplySubtreeIn(nullptr);
    const Rect pr = parent->rect();
    ApplySubtreeIn(&pr);
}

void RectTransform::ApplySubtreeIn(const Rect* parent) const {
    // Top down, each rect once: a rect depends on its ancestors' anchors,
    // pivots and sizes only, none of which placing an element changes.
    ApplyIn(parent);
    Transform* t = transform();
    if (!t) return;
    // Worked out once and shared by all children.
    const Rect own = RectIn(parent);
    for (int i = 0; i < t->childCount(); ++i)
        if (const RectTransform* child = childRect(i)) child->ApplySubtreeIn(&own);
}

void RectTransform::ForceUpdateRectTransforms() const {
    // Ancestors first: a child's position depends on its parent's rect only,
    // but the world pose also on the ancestors' positions.
    const RectTransform* chain[kMaxDepth];
    // Gathered from this element upwards, so the root comes last; the vector is used only for
    // ancestors beyond the fixed array.
    size_t depth = 0;
    std::vector<const RectTransform*> deep;  // past kMaxDepth only
    for (const RectTransform* r = this; r; r = r->parentRect()) {
        if (depth < kMaxDepth)
            chain[depth++] = r;
        else
            deep.push_back(r);
    }
    // The root first, each rect from its parent's.
    Rect parent;
    bool hasParent = false;
    const auto apply = [&](const RectTransform* r) {
        r->ApplyIn(hasParent ? &parent : nullptr);
        // Replaced only after r has been placed, since r needs its parent's rect and the next
        // element needs r's.
        parent = r->RectIn(hasParent ? &parent : nullptr);
        hasParent = true;
    };
    // The vector holds the topmost ancestors, so it goes first, and both run backwards: with 34
    // levels the order is deep[1], deep[0], chain[31] down to chain[0].
    for (auto it = deep.rbegin(); it != deep.rend(); ++it) apply(*it);
    for (size_t i = depth; i-- > 0;) apply(chain[i]);
}

void RectTransform::UpdateSubtree() const {
    ForceUpdateRectTransforms();
    ApplySubtree();
}

// ---- values ------------------------------------------------------------------

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Without this, the sync inside ApplyIn would add a pending move of the Transform to the new
    // value.
    SyncFromTransform();
    anchoredPosition_ = v;
    // Descendants keep their local positions, which depend on this element's rect and not on where
    // it stands.
    Apply();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 p = anchoredPosition();
    Transform* t = transform();
    return {p.x, p.y, t ? t->localPosition().z : 0.0f};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    if (Transform* t = transform()) {
        const Vector3 lp = t->localPosition();
        // Keeps x and y as found, so this write isn't mistaken for a move of the element.
        if (lp.z != v.z) t->SetLocalPosition({lp.x, lp.y, v.z});
    }
    SetAnchoredPosition({v.x, v.y});
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SyncFromTransform();
    anchorMin_ = v;
    ApplySubtree();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SyncFromTransform();
    anchorMax_ = v;
    ApplySubtree();
}

void RectTransform::SetPivot(Vector2 v) {
    SyncFromTransform();
    // The anchored position stays, so the rectangle shifts about it: at width 100, going from
    // pivot x 0.5 to 0 turns -50..50 into 0..100.
    pivot_ = v;
    ApplySubtree();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    SyncFromTransform();
    sizeDelta_ = v;
    ApplySubtree();
}

Vector2 RectTransform::offsetMin() const {
    // With size delta 100, pivot 0.5 and anchored position 20 on an axis, this is -30 and
    // offsetMax is 70.
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    SyncFromTransform();
    sizeDelta_ -= offset;
    // Keeps offsetMax where it was: raising offsetMin from -30 to -10 in that example gives size
    // delta 80 and position 30, so offsetMax is still 70.
    anchoredPosition_ += Vector2::Scale(offset, Vector2::one() - pivot_);
    ApplySubtree();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    SyncFromTransform();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    ApplySubtree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->rect().size()[i] : 0.0f;
    SyncFromTransform();
    // Subtracts what the anchors' span already supplies: size 300 in an 800 wide parent with
    // anchors 0.25 and 0.75 stores -100.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    ApplySubtree();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    SyncFromTransform();
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // Measures from the edge to the pivot: inset 10, size 50 and pivot 0.5 give 35 from the left
    // or bottom, -35 from the right or top.
    anchoredPosition_[axis] =
        end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    ApplySubtree();
}

// ---- corners -----------------------------------------------------------------

std::array<Vector3, 4> RectTransform::localCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    // TransformPoint reads the poses of the whole chain, so they have to be written first.
    ForceUpdateRectTransforms();
    auto corners = localCorners();
    if (Transform* t = transform())
        for (auto& c : corners) c = t->TransformPoint(c);
    return corners;
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    const auto c = localCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[i];
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const auto c = worldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[i];
}

}  // namespace engine
