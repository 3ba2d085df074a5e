#pragma once
// Transform: position, rotation and scale of a game object and its place in
// the hierarchy. Local values are stored; world values come from a cached
// local-to-world matrix that is rebuilt lazily when it or an ancestor changes
// (physics reads and writes hundreds of these per step).
//
// Euler angles are degrees applied z, then x, then y, and read back in
// [0, 360). `changeVersion()` grows whenever the world pose may have changed
// (set on this transform or an ancestor, or reparented): the physics module
// compares it with the version it saw after its own writes to learn that code
// moved a body.
//
// A WriteBatch defers the descendant half of that marking for many writes
// (the physics write-back of every limb of every ragdoll): each written
// subtree is marked once when the batch ends, not once per write below it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    /// While one lives, a local pose write marks its own transform at once
    /// and its descendants when the outermost batch ends, each subtree once.
    /// World poses read inside the batch stay exact (a read below a pending
    /// write completes the marking first); descendants' hasChanged() and
    /// changeVersion() catch up when it ends. Main thread; batches nest.
    class WriteBatch {
    public:
        WriteBatch();
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
    };

    // ---- local pose ----------------------------------------------------------
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // ---- world pose ----------------------------------------------------------
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    /// World scale with the world rotation taken out; approximate under
    /// rotated non-uniform parents (skew).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    /// Turns so that forward (z) points along `value`, up kept near world up.
    void SetForward(const Vector3& value);
    /// Shortest turn bringing up (y) onto `value`.
    void SetUp(const Vector3& value);
    /// Shortest turn bringing right (x) onto `value`.
    void SetRight(const Vector3& value);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    /// Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    /// Points forward at `worldPosition`; nothing happens when it is here.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float xAngle, float yAngle, float zAngle, Space relativeTo = Space::Self) {
        Rotate(Vector3(xAngle, yAngle, zAngle), relativeTo);
    }
    void Rotate(const Vector3& axis, float angle, Space relativeTo);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(const Vector3& translation, const Transform* relativeTo);

    // ---- hierarchy -----------------------------------------------------------
    Transform* parent() const { return parent_; }
    /// `worldPositionStays` keeps the world pose (scale approximately),
    /// otherwise the local values are kept. Null makes it a root of its scene;
    /// a parent in another scene moves the hierarchy there. A parent inside
    /// this hierarchy is refused with an error, and so is any move of an
    /// object whose destruction has begun (it goes down with its hierarchy).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Null (with an error) when out of range.
    Transform* GetChild(int index) const;
    /// Index among the siblings (the scene's roots for a root).
    int GetSiblingIndex() const;
    /// Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by child names separated by '/' ("Hips/Spine/Head"),
    /// inactive ones included; null when there is none.
    Transform* Find(std::string_view path) const;
    /// This transform or one of its ancestors is `parent`.
    bool IsChildOf(const Transform* parent) const;
    void DetachChildren();

    /// Set on every change of the world pose; game code clears it.
    bool hasChanged() const { return hasChanged_; }
    void SetHasChanged(bool value) { hasChanged_ = value; }
    uint64_t changeVersion() const { return version_; }

private:
    friend class ObjectSystem;

    void Changed();  // local values changed: dirty this subtree
    void MarkSubtreeDirty();
    /// MarkSubtreeDirty, skipping subtrees this flush has marked already.
    void MarkSubtreeDirtyOnce(uint32_t flush);
    /// Marks the subtrees of every write pending in the batch.
    static void FlushPendingWrites();
    bool HasPendingAncestor() const;
    void UpdateWorld() const;  // exact also inside a WriteBatch
    void UpdateWorldCache() const;
    const std::vector<Transform*>& Siblings() const;
    std::vector<Transform*>& SiblingsMutable();
    // Hierarchy edits without pose or activation work (the object system).
    void DetachRaw();
    void AttachRaw(Transform* parent, int index = -1);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Matrix4x4 localToWorld_ = Matrix4x4::identity();
    mutable Quaternion worldRotation_;
    mutable bool dirty_ = true;
    bool hasChanged_ = true;
    uint64_t version_ = 0;
    uint32_t pendingStamp_ = 0;  // the batch's stamp while its subtree waits to be marked
    uint32_t flushStamp_ = 0;    // the last flush that marked this subtree
};

}  // namespace engine
