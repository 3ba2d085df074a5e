/*
 * Stores local poses and derives world poses on demand. A pose setter ends in Changed(), which
 * marks the subtree dirty, or inside a WriteBatch marks this transform and queues it for its
 * descendants. World reads go through UpdateWorld(), which first flushes queued marking that could
 * affect the result and then rebuilds the dirty matrices from the ancestors down. The hierarchy
 * methods edit sibling lists, while SetParent() hands the move to the object system.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectSystem.h"
#include "engine/core/SceneData.h"
#include "engine/log/Debug.h"

namespace engine {

// ---- change tracking --------------------------------------------------------

namespace {

// One instance is shared by all transforms. pendingStamp starts at 1 while a transform's own stamp
// starts at 0, so a new transform never counts as queued.
struct BatchState {
    int depth = 0;
    // Transforms written in the batch whose descendants are not marked yet.
    std::vector<Transform*> pending;
    // Marks membership of `pending`; a new value empties it at once.
    uint32_t pendingStamp = 1;
    uint32_t flushStamp = 0;
};

// Constant-initialised: the write path reads it without a guard.
constinit BatchState g_batch;

BatchState& Batch() {
    return g_batch;
}

}  // namespace

Transform::WriteBatch::WriteBatch() {
    ++Batch().depth;
}

Transform::WriteBatch::~WriteBatch() {
    // Inner batches only lower the depth; the outermost one does the marking.
    if (--Batch().depth == 0) FlushPendingWrites();
}

Transform::~Transform() {
    BatchState& b = Batch();
    // The queue holds raw pointers, so a transform destroyed while queued must leave it or the
    // next flush would follow a dangling pointer.
    if (pendingStamp_ == b.pendingStamp) std::erase(b.pending, this);
}

void Transform::Changed() {
    BatchState& b = Batch();
    if (b.depth == 0) {
        MarkSubtreeDirty();
        return;
    }
    // This transform is marked now, so its own reads and version are current even before the
    // flush.
    dirty_ = true;
    hasChanged_ = true;
    ++version_;
    // The stamp keeps a transform written several times in a batch from being queued twice.
    // Without children there is nothing to defer.
    if (pendingStamp_ != b.pendingStamp && !children_.empty()) {
        pendingStamp_ = b.pendingStamp;
        b.pending.push_back(this);
    }
}

void Transform::FlushPendingWrites() {
    BatchState& b = Batch();
    if (b.pending.empty()) return;
    // Advanced before use, so the first flush is 1 and differs from the 0 that transforms start
    // with.
    const uint32_t flush = ++b.flushStamp;
    for (Transform* t : b.pending) {
        if (t->flushStamp_ == flush) continue;  // below an earlier one: done
        // Starts at the children because Changed() has already marked t itself. With Hips and its
        // child Spine queued in that order, the Hips pass marks Spine and everything below, and
        // Spine is then skipped. In the reverse order, the Hips pass marks Spine but stops at
        // Spine's children, which already carry this flush's stamp.
        for (Transform* child : t->children_) child->MarkSubtreeDirtyOnce(flush);
    }
    b.pending.clear();
    // Moving the stamp on makes every queued transform a non-member without visiting it, so a
    // later write in the same batch can queue it again.
    ++b.pendingStamp;
}

void Transform::MarkSubtreeDirtyOnce(uint32_t flush) {
    // Marked by this flush: so is everything below.
    if (flushStamp_ == flush) return;
    flushStamp_ = flush;
    dirty_ = true;
    hasChanged_ = true;
    ++version_;
    for (Transform* child : children_) child->MarkSubtreeDirtyOnce(flush);
}

// Looks at ancestors only: a queued write on this transform has already set its own dirty flag.
bool Transform::HasPendingAncestor() const {
    const uint32_t stamp = Batch().pendingStamp;
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p->pendingStamp_ == stamp) return true;
    return false;
}

void Transform::MarkSubtreeDirty() {
    // Every descendant's world pose depends on this one. The whole subtree is
    // visited (not only the clean part) so that each gets its version bump and
    // hasChanged even when its matrix was not read since the last change.
    dirty_ = true;
    hasChanged_ = true;
    ++version_;
    for (Transform* child : children_) child->MarkSubtreeDirty();
}

void Transform::UpdateWorld() const {
    // Without the flush, a descendant of a queued write could still look clean and return its old
    // pose. The empty test spares ordinary reads the walk up the parents.
    if (!Batch().pending.empty() && HasPendingAncestor()) FlushPendingWrites();
    UpdateWorldCache();
}

void Transform::UpdateWorldCache() const {
    // A clean transform can be trusted without checking its ancestors, because a change above
    // marks everything below. UpdateWorld() completes any deferred marking first.
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // The parent must be current before its matrix is combined. The plain cache update is
        // enough here, since the check in UpdateWorld() already covered the whole ancestor chain.
        parent_->UpdateWorldCache();
        localToWorld_ = parent_->localToWorld_ * local;
        // Rotation is multiplied separately because the matrix also contains scale.
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

// ---- local pose -------------------------------------------------------------

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition_ = value;
    Changed();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    localRotation_ = Quaternion::Normalize(value);
    Changed();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale_ = value;
    Changed();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition_ = position;
    localRotation_ = Quaternion::Normalize(rotation);
    Changed();
}

// ---- world pose -------------------------------------------------------------

Vector3 Transform::position() const {
    UpdateWorld();
    return localToWorld_.GetPosition();
}

void Transform::SetPosition(const Vector3& value) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& value) {
    // World rotation is parent * local, so the parent's inverse goes on the left to solve for
    // local.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

// Writes both fields before a single Changed(), so the subtree is marked once and the version
// grows once, not twice as with separate setters.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(position);
        localRotation_ = Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * rotation);
    } else {
        localPosition_ = position;
        localRotation_ = Quaternion::Normalize(rotation);
    }
    Changed();
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    // Undo the world rotation; the diagonal of what remains is the scale.
    const Matrix4x4 rs = Matrix4x4::Rotate(Quaternion::Inverse(worldRotation_)) * localToWorld_;
    return {rs(0, 0), rs(1, 1), rs(2, 2)};
}

void Transform::SetForward(const Vector3& value) {
    // A near-zero vector gives no direction to face, so the rotation stays as it is.
    if (value.sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) return;
    SetRotation(Quaternion::LookRotation(value));
}

void Transform::SetUp(const Vector3& value) {
    SetRotation(Quaternion::FromToRotation(Vector3::up(), value));
}

void Transform::SetRight(const Vector3& value) {
    SetRotation(Quaternion::FromToRotation(Vector3::right(), value));
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // Undone step by step (parent first, then this level's translation,
    // rotation and scale), which stays exact where the matrix inverse would
    // round.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    const Vector3 unrotated = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN. Otherwise,
    // for an unrotated root at x = 10 with scale 2, world x = 14 becomes 4 and then local 2.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    if (dir.sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the world
    // axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Turns the offset from the pivot, then adds the pivot back. At x = 3 around x = 1, half a
    // turn about y takes the offset from 2 to -2, landing at x = -1. The orientation turns by the
    // same amount.
    SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self follows this transform's rotated axes but ignores scale, so the distance moved is the
    // length given.
    if (relativeTo == Space::Self)
        SetPosition(position() + TransformDirection(translation));
    else
        SetPosition(position() + translation);
}

void Transform::Translate(const Vector3& translation, const Transform* relativeTo) {
    SetPosition(position() +
                (relativeTo ? relativeTo->TransformDirection(translation) : translation));
}

// ---- hierarchy --------------------------------------------------------------

const std::vector<Transform*>& Transform::Siblings() const {
    static const std::vector<Transform*> none;
    if (parent_) return parent_->children_;
    const GameObject* go = gameObject();
    return go && go->scene_ ? go->scene_->roots : none;
}

std::vector<Transform*>& Transform::SiblingsMutable() {
    return const_cast<std::vector<Transform*>&>(Siblings());
}

void Transform::DetachRaw() {
    auto& list = SiblingsMutable();
    // Must come before parent_ is cleared, since Siblings() uses parent_ to choose the list.
    std::erase(list, this);
    parent_ = nullptr;
}

void Transform::AttachRaw(Transform* parent, int index) {
    // Set first so that the lookup below finds the new parent's list, or the scene's roots for
    // null.
    parent_ = parent;
    auto& list = SiblingsMutable();
    // The default of -1, like any index past the end, appends.
    if (index < 0 || index > static_cast<int>(list.size()))
        list.push_back(this);
    else
        list.insert(list.begin() + index, this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf() also matches the transform itself, so this refuses self-parenting as well as
    // cycles.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("Cannot make \"" + parent->name() + "\" the parent of \"" + name() +
                        "\": it is inside that hierarchy");
        return;
    }
    ObjectSystem* system = ObjectSystem::Current();
    if (!system) return;
    system->Reparent(*this, parent, worldPositionStays);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child index " + std::to_string(index) +
                        " is out of range for \"" + name() + "\" (" + std::to_string(childCount()) +
                        " children)");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& list = Siblings();
    auto it = std::find(list.begin(), list.end(), this);
    // A transform missing from the list reports 0, the same as a first sibling.
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingsMutable();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    // Removed before clamping, so the index refers to the list without this transform. Moving A to
    // 2 in [A, B, C] leaves [B, C], and inserting at 2 gives [B, C, A].
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The size is one past the last index; clamping after the removal turns it into the end
    // position.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// Descends one name at a time, taking the first child that matches, and never backtracks: if two
// children are named "Arm" and only the second has "Hand", "Arm/Hand" gives null. Empty parts are
// skipped, so "Hips//Spine/" works like "Hips/Spine".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    // A path with no names in it never leaves this transform and counts as not found.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* parent) const {
    if (!parent) return false;
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

void Transform::DetachChildren() {
    // Loops over a copy because reparenting removes entries from children_.
    const auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
