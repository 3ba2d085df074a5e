#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject* go) {
    return go ? go->GetComponent<RectTransform>() : nullptr;
}

RectTransform* RectTransform::Require(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* t = transform();
    Transform* parent = t ? t->parent() : nullptr;
    const GameObject* go = parent ? parent->gameObject() : nullptr;
    return go ? parentRect_.Get(*go) : nullptr;
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->rect().size() : Vector2::zero();
    const Vector2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-pivot_ * size, size);
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2::zero();
    const Rect pr = parent->rect();
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.position() + pr.size() * anchor;
}

void RectTransform::SyncFromTransform() const {
    Transform* t = transform();
    if (!t || !wrote_) return;
    const Vector3 lp = t->localPosition();
    if (lp.x != written_.x || lp.y != written_.y) {
        anchoredPosition_ += Vector2(lp.x, lp.y) - written_;
        written_ = {lp.x, lp.y};
    }
}

void RectTransform::Apply() const {
    Transform* t = transform();
    if (!t) return;
    SyncFromTransform();
    const Vector2 want = AnchorReference() + anchoredPosition_;
    const Vector3 lp = t->localPosition();
    if (lp.x != want.x || lp.y != want.y) t->SetLocalPosition({want.x, want.y, lp.z});
    written_ = want;
    wrote_ = true;
}

void RectTransform::ApplySubtree() const {
    Apply();
    Transform* t = transform();
    if (!t) return;
    for (int i = 0; i < t->childCount(); ++i) {
        const GameObject* go = t->GetChild(i)->gameObject();
        if (childRects_.size() <= static_cast<size_t>(i)) childRects_.resize(i + 1);
        if (const RectTransform* child = childRects_[static_cast<size_t>(i)].Get(*go))
            child->ApplySubtree();
    }
}

void RectTransform::ForceUpdateRectTransforms() const {
    // Ancestors first: a child's position depends on its parent's rect only,
    // but the world pose also on the ancestors' positions.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Apply();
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
    SyncFromTransform();
    anchoredPosition_ = v;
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
    pivot_ = v;
    ApplySubtree();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    SyncFromTransform();
    sizeDelta_ = v;
    ApplySubtree();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    SyncFromTransform();
    sizeDelta_ -= offset;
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
