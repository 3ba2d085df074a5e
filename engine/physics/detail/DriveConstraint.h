#pragma once
// The drive half of a joint: up to three angular and three linear
// spring-damper rows pulling the joint pose towards its target. The other
// half (motions and limits) is a btGeneric6DofSpring2Constraint between the
// same bodies.
//
// Why not that constraint's own springs: they are explicit (the spring force
// is computed from the pose at the start of the step), so Bullet caps their
// stiffness at what the step can carry (about mass / (16 dt^2)) and a stiff
// ragdoll drive silently turns weak; they also measure the error per Euler
// angle, which does not give a slerp drive. Here each row is an implicit
// spring-damper, the way the common engines' joint drives behave, in the
// standard soft-constraint form (DriveConstraint.cpp has the derivation):
//
//   f = k (e - dt v') + d (vt - v')      (v' = velocity at the end of the step)
//
// It is backward Euler on the spring-damper, so it is stable for every
// spring, damper and maximumForce at any step, body mass and inertia: a pure
// damper only slows, a spring never adds energy, and the impulse is never
// more than the law asks (the world's solver, detail/JointSolver.h, must
// solve the rows in that form: Bullet's own joint solve would overshoot
// soft rows). Each row's impulse is capped at maximumForce * dt on its own,
// so the slerp drive's cap holds per joint axis. A zero spring and damper
// remove the row.
//
// Frames and conventions: frame A is the joint frame on body A (the body
// with the joint), frame B on body B (the connected body or the fixed
// body). The joint pose is B's frame relative to A's, in A's frame axes:
// rotation r = qA^-1 qB, position p = A^T (pB - pA). The angular error is the
// rotation taking frame B to A * targetRotation; the XandYZ drive splits it
// along A's frame axes (x twist, y/z swing), the slerp drive uses the same
// three rows with one spring. Velocities are of B relative to A.

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

struct DriveSettings {
    // Per joint axis (x, y, z). Zero spring and damper: no row on that axis.
    float angularSpring[3] = {0, 0, 0};
    float angularDamper[3] = {0, 0, 0};
    float angularMaxForce[3] = {SIMD_INFINITY, SIMD_INFINITY, SIMD_INFINITY};
    btQuaternion targetRotation = btQuaternion::getIdentity();
    btVector3 targetAngularVelocity = btVector3(0, 0, 0);

    float linearSpring[3] = {0, 0, 0};
    float linearDamper[3] = {0, 0, 0};
    float linearMaxForce[3] = {SIMD_INFINITY, SIMD_INFINITY, SIMD_INFINITY};
    btVector3 targetPosition = btVector3(0, 0, 0);
    btVector3 targetVelocity = btVector3(0, 0, 0);
};

class DriveConstraint final : public btTypedConstraint {
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();

    /// Frames relative to each body's centre-of-mass frame.
    DriveConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                    const btTransform& frameB);

    void setFrames(const btTransform& frameA, const btTransform& frameB) {
        m_frameA = frameA;
        m_frameB = frameB;
    }
    DriveSettings& settings() { return m_settings; }
    const DriveSettings& settings() const { return m_settings; }
    /// Any row at all.
    bool hasRows() const;

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    static bool Active(float spring, float damper) { return spring > 0 || damper > 0; }

    btTransform m_frameA;
    btTransform m_frameB;
    DriveSettings m_settings;
};

}  // namespace engine::detail
