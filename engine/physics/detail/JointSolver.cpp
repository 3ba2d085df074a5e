#include "engine/physics/detail/JointSolver.h"

#include <algorithm>

#include "engine/physics/detail/DriveConstraint.h"
#include "engine/physics/detail/ObjectTag.h"

namespace engine::detail {

JointSolver::JointSolver() {
    UseRows(DefaultRowSolver());
}

void JointSolver::UseRows(RowSolverKind kind) {
    rows_ = kind;
    setConstraintRowSolverGeneric(GenericRow(kind, *this));
    setConstraintRowSolverLowerLimit(LowerLimitRow(kind, *this));
}

btScalar JointSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                                   btPersistentManifold** manifolds,
                                                   int numManifolds,
                                                   btTypedConstraint** constraints,
                                                   int numConstraints,
                                                   const btContactSolverInfo& info,
                                                   btIDebugDraw* debugDrawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info,
        debugDrawer);
    UseRows(rows_);
    return result;
}

namespace {

const ObjectTag* TagOf(const btCollisionObject* obj) {
    return obj ? static_cast<const ObjectTag*>(obj->getUserPointer()) : nullptr;
}

WarmStartRows* RowsOf(const btSolverConstraint& row) {
    auto* constraint = static_cast<btTypedConstraint*>(row.m_originalContactPoint);
    return constraint ? static_cast<WarmStartRows*>(constraint->getUserConstraintPtr()) : nullptr;
}

uint32_t SignatureOf(const WarmStartRows& rows, const btSolverConstraint& row) {
    return rows.signatureOf ? rows.signatureOf(row.m_originalContactPoint) : 0u;
}

}  // namespace

uint32_t LimitRowsSignature(const void* constraint) {
    // Which limit each axis is at (Bullet sets this while emitting the rows).
    auto& c = *static_cast<btGeneric6DofSpring2Constraint*>(const_cast<void*>(constraint));
    uint32_t signature = 0;
    for (int i = 0; i < 3; ++i) {
        signature = signature * 5 +
                    static_cast<uint32_t>(c.getTranslationalLimitMotor()->m_currentLimit[i]);
        signature =
            signature * 5 + static_cast<uint32_t>(c.getRotationalLimitMotor(i)->m_currentLimit);
    }
    return signature;
}

uint32_t DriveRowsSignature(const void* constraint) {
    const DriveSettings& s = static_cast<const DriveConstraint*>(constraint)->settings();
    uint32_t signature = 0;
    for (int i = 0; i < 3; ++i) {
        signature |= (s.angularSpring[i] > 0 || s.angularDamper[i] > 0) ? 1u << i : 0u;
        signature |= (s.linearSpring[i] > 0 || s.linearDamper[i] > 0) ? 8u << i : 0u;
    }
    return signature;
}

btScalar JointSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                 btPersistentManifold** manifolds, int numManifolds,
                                 btTypedConstraint** constraints, int numConstraints,
                                 const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                 btDispatcher* dispatcher) {
    int iterations = info.m_numIterations;
    for (int i = 0; i < numBodies; ++i)
        if (const ObjectTag* tag = TagOf(bodies[i]))
            iterations = std::max(iterations, tag->solverIterations);
    if (iterations == info.m_numIterations)
        return btSequentialImpulseConstraintSolver::solveGroup(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info,
            debugDrawer, dispatcher);
    btContactSolverInfo local = info;
    local.m_numIterations = iterations;
    return btSequentialImpulseConstraintSolver::solveGroup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, local, debugDrawer,
        dispatcher);
}

void JointSolver::convertJoints(btTypedConstraint** constraints, int numConstraints,
                                const btContactSolverInfo& info) {
    btSequentialImpulseConstraintSolver::convertJoints(constraints, numConstraints, info);
    SoftenJointRows();
}

// A joint row asks for J v = c - (cfm / m) lambda, m = 1 / (J M^-1 J^T) its
// effective mass (Bullet's m_jacDiagABInv), i.e. a velocity softness
// gamma = cfm / m. Bullet leaves gamma out of m, and an iteration
//   d lambda = m (c - J v) - cfm lambda
// overshoots by the factor 1 + cfm. With m' = 1 / (J M^-1 J^T + gamma) =
// m / (1 + cfm) the step is d lambda = m' (c - J v - gamma lambda): one row
// alone is solved exactly in one iteration from any start (warm started or
// not), and Gauss-Seidel over the rows solves the symmetric positive
// definite system (J M^-1 J^T + gamma) lambda = c - J v, which converges for
// any softness. Rows with cfm = 0 (every limit row) are unchanged.
void JointSolver::SoftenJointRows() {
    const int n = m_tmpSolverNonContactConstraintPool.size();
    for (int i = 0; i < n; ++i) {
        btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
        if (!(row.m_cfm > 0)) continue;
        const btScalar scale = btScalar(1) / (btScalar(1) + row.m_cfm);
        row.m_jacDiagABInv *= scale;
        row.m_rhs *= scale;  // m (c - J v0) becomes m' (c - J v0)
        row.m_cfm *= scale;  // gamma m', below 1
    }
}

btScalar JointSolver::solveGroupCacheFriendlyIterations(
    btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
    btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
    btIDebugDraw* debugDrawer) {
    // Here rather than in the setup: the solver bodies are final by now.
    if (warmStartFactor > 0.0f) WarmStartJoints();
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
}

btScalar JointSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                                    const btContactSolverInfo& info) {
    StoreJointImpulses();
    const btScalar result =
        btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, numBodies, info);
    ClampAngularVelocities(bodies, numBodies);
    return result;
}

// Rows of one constraint are contiguous in the pool, in constraint order.
void JointSolver::WarmStartJoints() {
    const int n = m_tmpSolverNonContactConstraintPool.size();
    for (int i = 0; i < n;) {
        const void* owner = m_tmpSolverNonContactConstraintPool[i].m_originalContactPoint;
        int end = i + 1;
        while (end < n && m_tmpSolverNonContactConstraintPool[end].m_originalContactPoint == owner)
            ++end;
        WarmStartRows* rows = RowsOf(m_tmpSolverNonContactConstraintPool[i]);
        if (rows && rows->count == end - i &&
            rows->signature == SignatureOf(*rows, m_tmpSolverNonContactConstraintPool[i])) {
            for (int r = i; r < end; ++r) {
                btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[r];
                const btScalar impulse = btClamped(btScalar(rows->impulse[r - i] * warmStartFactor),
                                                   row.m_lowerLimit, row.m_upperLimit);
                if (impulse == 0) continue;
                row.m_appliedImpulse = impulse;
                btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
                btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
                a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(),
                                       row.m_angularComponentA, impulse);
                b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(),
                                       row.m_angularComponentB, impulse);
            }
        }
        i = end;
    }
}

void JointSolver::StoreJointImpulses() {
    const int n = m_tmpSolverNonContactConstraintPool.size();
    for (int i = 0; i < n;) {
        const void* owner = m_tmpSolverNonContactConstraintPool[i].m_originalContactPoint;
        int end = i + 1;
        while (end < n && m_tmpSolverNonContactConstraintPool[end].m_originalContactPoint == owner)
            ++end;
        if (WarmStartRows* rows = RowsOf(m_tmpSolverNonContactConstraintPool[i])) {
            const int count = end - i;
            rows->count = count <= WarmStartRows::kMaxRows ? count : 0;
            rows->signature = SignatureOf(*rows, m_tmpSolverNonContactConstraintPool[i]);
            for (int r = 0; r < rows->count; ++r)
                rows->impulse[r] =
                    static_cast<float>(m_tmpSolverNonContactConstraintPool[i + r].m_appliedImpulse);
        }
        i = end;
    }
}

void JointSolver::ClampAngularVelocities(btCollisionObject** bodies, int numBodies) {
    for (int i = 0; i < numBodies; ++i) {
        const ObjectTag* tag = TagOf(bodies[i]);
        if (!tag || tag->maxAngularVelocity <= 0.0f) continue;
        btRigidBody* body = btRigidBody::upcast(bodies[i]);
        if (!body) continue;
        const btVector3 w = body->getAngularVelocity();
        const btScalar max = tag->maxAngularVelocity;
        const btScalar len2 = w.length2();
        if (len2 > max * max) body->setAngularVelocity(w * (max / btSqrt(len2)));
    }
}

}  // namespace engine::detail
