#pragma once
// Joint: the base of the joints that tie a Rigidbody on this object to
// `connectedBody` (or to the world when it is null). `anchor` is in this
// object's local space and `connectedAnchor` in the connected body's (world
// space without one); both follow the objects' scale. With
// `autoConfigureConnectedAnchor` the connected anchor is placed where the
// anchor is when the joint is made (enabled, or its body or anchor changes).
// The joint frame is `axis` (x) and the secondary axis (y) with z their
// cross product; joint space is that frame as it stands when the joint is
// made. Writing an anchor moves the joint's attachment points only: the
// joint keeps its rest rotation (what the target rotation is measured from)
// and its solver state, and writing the value it already has changes
// nothing (a resolver may write every anchor every frame).
//
// A joint breaks when its force exceeds `breakForce` (N) or its torque about
// the anchor exceeds `breakTorque` (N m): it then leaves the simulation, its
// OnJointBreak event and the OnJointBreak handlers on the object get the
// force, and the component is destroyed. Jointed bodies do not collide with
// each other unless `enableCollision` is set.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

namespace detail {
struct JointDesc;
struct JointRecord;
class WorldImpl;
}  // namespace detail

class Joint : public Component {
public:
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& value);
    const Vector3& connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& value);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool value);
    const Vector3& axis() const { return axis_; }
    void SetAxis(const Vector3& value);
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float value);
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float value);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool value);

    /// Force and torque (about the anchor) the joint applied to this body in
    /// the last step; zero when it is not simulated. The joint measures them
    /// from the first call on (breakable joints always do).
    Vector3 currentForce() const;
    Vector3 currentTorque() const;

    /// Raised with the force (or torque) that broke the joint.
    Event<float> OnJointBreak;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("connectedBody", connectedBody_);
        v("anchor", anchor_);
        v("connectedAnchor", connectedAnchor_);
        v("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
        v("axis", axis_);
        v("breakForce", breakForce_);
        v("breakTorque", breakTorque_);
        v("enableCollision", enableCollision_);
    }

protected:
    Joint() = default;
    /// Exact comparison: a write of the stored value is no change, any other
    /// value is one.
    static bool SameVector(const Vector3& a, const Vector3& b);
    /// Axes or connected body changed: the world rebuilds the joint and
    /// takes its rest pose anew.
    void FrameChanged();
    /// Limits changed: applied in place before the next step.
    void LimitsChanged();
    /// Drives or targets changed: applied in place, bodies woken.
    void DrivesChanged();

private:
    friend class detail::WorldImpl;

    /// Motions, limits, drives and the secondary axis of this joint kind.
    virtual void Describe(detail::JointDesc& out) const = 0;

    /// Anchors changed: the world moves the joint's attachment points in place.
    void AnchorChanged();

    void OnComponentEnable() override;
    void OnComponentDisable() override;

    detail::JointRecord* record_ = nullptr;
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
    Vector3 axis_ = Vector3::right();
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();
    bool enableCollision_ = false;
};

}  // namespace engine
