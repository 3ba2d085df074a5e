#include "engine/physics/detail/DriveConstraint.h"

#include <cmath>

namespace engine::detail {

namespace {

// One implicit spring-damper row along a joint axis n, in the standard
// soft-constraint form. Units: linear rows in m, m/s, N/m, N s/m, kg;
// angular rows in rad, rad/s, N m/rad, N m s/rad, kg m^2.
//
//   e   position error along n at the start of the step (m, rad)
//   v   velocity of B relative to A along n, v' the same after the step
//   k, d  spring, damper; vt the target velocity
//   w   = J M^-1 J^T, the row's inverse effective mass (1/kg, 1/(kg m^2)):
//         angular  n.IA^-1 n + n.IB^-1 n, the two bodies' inverse inertias
//                  about n
//         linear   1/mA + 1/mB + (rA x n).IA^-1 (rA x n) + (rB x n).IB^-1 (rB x n)
//
// The impulse of the step is lambda = dt (k (e - dt v') + d (vt - v')) (N s,
// N m s); solved for v' it is the soft velocity constraint
//
//   v' = v* - gamma lambda
//   v*    = (k e + d vt) / (k dt + d)      bias (m/s, rad/s)
//   gamma = 1 / (dt (k dt + d))            softness (1/kg, 1/(kg m^2))
//
// and with v' = v + w lambda the row's impulse is
//
//   lambda = (v* - v) / (w + gamma),  effective mass 1 / (w + gamma).
//
// That is backward Euler on m x'' = k (target - x) + d (vt - x'), m = 1 / w,
// unconditionally stable: a damper alone scales v by m / (m + dt d), and
// the energy m v^2 / 2 + k e^2 / 2 never grows. Bullet takes the softness
// of a joint row as cfm = gamma / w and the world's solver (JointSolver)
// folds it into the effective mass as above; each solver iteration then
// moves lambda by (v* - v - gamma lambda) / (w + gamma), which solves one
// row exactly from any start (a warm-started impulse included) and makes
// the rows of a joint, a ragdoll, a pile of bodies converge at any count
// of iterations. The impulse is capped at maxForce * dt (N s, N m s).
struct SpringRow {
    btScalar targetVelocity;  // v*, of B relative to A
    btScalar cfm;             // gamma / w, Bullet's joint-row softness
    btScalar maxImpulse;
};

SpringRow MakeRow(btScalar spring, btScalar damper, btScalar maxForce, btScalar error,
                  btScalar velocityTarget, btScalar invMass, btScalar dt) {
    const btScalar denom = spring * dt + damper;
    SpringRow row;
    row.targetVelocity = (spring * error + damper * velocityTarget) / denom;
    const btScalar softness = btScalar(1) / (dt * denom);
    // Immovable on both sides (w = 0): the row does nothing either way.
    row.cfm = invMass > SIMD_EPSILON ? softness / invMass : btScalar(0);
    row.maxImpulse = maxForce >= SIMD_INFINITY ? SIMD_INFINITY : maxForce * dt;
    return row;
}

void SetRow(btTypedConstraint::btConstraintInfo2* info, int row, const btVector3& linA,
            const btVector3& angA, const btVector3& linB, const btVector3& angB,
            const SpringRow& spring) {
    const int s = row * info->rowskip;
    for (int i = 0; i < 3; ++i) {
        info->m_J1linearAxis[s + i] = linA[i];
        info->m_J1angularAxis[s + i] = angA[i];
        if (info->m_J2linearAxis) info->m_J2linearAxis[s + i] = linB[i];
        info->m_J2angularAxis[s + i] = angB[i];
    }
    // J v is A's side minus B's side; the spring targets B relative to A.
    info->m_constraintError[s] = -spring.targetVelocity;
    info->cfm[s] = spring.cfm;
    info->m_lowerLimit[s] = -spring.maxImpulse;
    info->m_upperLimit[s] = spring.maxImpulse;
}

}  // namespace

DriveConstraint::DriveConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                 const btTransform& frameB)
    : btTypedConstraint(D6_SPRING_2_CONSTRAINT_TYPE, a, b), m_frameA(frameA), m_frameB(frameB) {}

bool DriveConstraint::hasRows() const {
    for (int i = 0; i < 3; ++i)
        if (Active(m_settings.angularSpring[i], m_settings.angularDamper[i]) ||
            Active(m_settings.linearSpring[i], m_settings.linearDamper[i]))
            return true;
    return false;
}

void DriveConstraint::getInfo1(btConstraintInfo1* info) {
    int rows = 0;
    for (int i = 0; i < 3; ++i) {
        if (Active(m_settings.angularSpring[i], m_settings.angularDamper[i])) ++rows;
        if (Active(m_settings.linearSpring[i], m_settings.linearDamper[i])) ++rows;
    }
    info->m_numConstraintRows = rows;
    info->nub = 0;
}

void DriveConstraint::getInfo2(btConstraintInfo2* info) {
    const btScalar dt = btScalar(1) / info->fps;
    const btTransform& comA = m_rbA.getCenterOfMassTransform();
    const btTransform& comB = m_rbB.getCenterOfMassTransform();
    const btTransform frameA = comA * m_frameA;
    const btTransform frameB = comB * m_frameB;
    const btMatrix3x3& axes = frameA.getBasis();
    const btMatrix3x3& invIA = m_rbA.getInvInertiaTensorWorld();
    const btMatrix3x3& invIB = m_rbB.getInvInertiaTensorWorld();
    const btVector3 zero(0, 0, 0);
    int row = 0;

    // Angular: the world rotation that takes frame B onto its target.
    bool anyAngular = false;
    for (int i = 0; i < 3; ++i)
        anyAngular |= Active(m_settings.angularSpring[i], m_settings.angularDamper[i]);
    if (anyAngular) {
        btQuaternion delta =
            (frameA.getRotation() * m_settings.targetRotation) * frameB.getRotation().inverse();
        if (delta.w() < 0) delta = -delta;  // the short way round
        const btVector3 v(delta.x(), delta.y(), delta.z());
        const btScalar s = v.length();
        const btVector3 rotationVector =
            s > SIMD_EPSILON ? v * (btScalar(2) * btAtan2(s, delta.w()) / s) : zero;
        for (int i = 0; i < 3; ++i) {
            const btScalar k = m_settings.angularSpring[i], d = m_settings.angularDamper[i];
            if (!Active(k, d)) continue;
            const btVector3 axis = axes.getColumn(i);
            const btScalar invMass = (invIA * axis).dot(axis) + (invIB * axis).dot(axis);
            const SpringRow spring =
                MakeRow(k, d, m_settings.angularMaxForce[i], rotationVector.dot(axis),
                        m_settings.targetAngularVelocity[i], invMass, dt);
            SetRow(info, row++, zero, axis, zero, -axis, spring);
        }
    }

    // Linear: B's anchor towards A's anchor + targetPosition (A's axes).
    const btVector3 pA = frameA.getOrigin(), pB = frameB.getOrigin();
    const btVector3 rA = pA - comA.getOrigin(), rB = pB - comB.getOrigin();
    for (int i = 0; i < 3; ++i) {
        const btScalar k = m_settings.linearSpring[i], d = m_settings.linearDamper[i];
        if (!Active(k, d)) continue;
        const btVector3 axis = axes.getColumn(i);
        const btScalar position = (pB - pA).dot(axis);
        const btVector3 angA = rA.cross(axis), angB = rB.cross(axis);
        const btScalar invMass = m_rbA.getInvMass() + m_rbB.getInvMass() +
                                 (invIA * angA).dot(angA) + (invIB * angB).dot(angB);
        const SpringRow spring =
            MakeRow(k, d, m_settings.linearMaxForce[i], m_settings.targetPosition[i] - position,
                    m_settings.targetVelocity[i], invMass, dt);
        SetRow(info, row++, axis, angA, -axis, -angB, spring);
    }
}

}  // namespace engine::detail
