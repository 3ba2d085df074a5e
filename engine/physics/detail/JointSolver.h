#pragma once
// The constraint solver of the physics world: Bullet's sequential impulse
// solver with three additions that ragdolls need at one 0.02 s step:
//
// - Joint warm starting. Bullet restarts joint impulses from zero every step,
//   so a chain of light limbs under a heavy load (a standing ragdoll) sags by
//   whatever the few iterations fail to propagate. Starting each joint row
//   from a fraction of last step's impulse (as Bullet does for contacts)
//   lets the solution converge over steps. Rows are matched by constraint and
//   row count (constraints opt in through WarmStartRows).
// - Soft joint rows solved in the soft-constraint form. Bullet builds a joint
//   row's effective mass from its Jacobian alone and applies the row's
//   softness (cfm) only as a pull-back on the accumulated impulse, so one
//   row alone iterates as lambda <- R - cfm lambda: it converges only while
//   cfm < 1 and blows up past it (a soft drive on a heavy limb). Here the
//   softness is part of the effective mass, as Bullet does for contacts;
//   the solution is the same, and every row converges (convertJoints).
// - Per-island iterations: a group of bodies is solved with the largest
//   solverIterations among them (Rigidbody::solverIterations).
// - The angular speed cap (Rigidbody::maxAngularVelocity), applied to the
//   solved velocities before positions are integrated.
// - Vectorised rows (RowSolver.h), with the scalar rows' results.
//
// Private to engine/physics (the benchmark's bare-Bullet half uses it too,
// so that both halves do the same physics work).

#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/RowSolver.h"

namespace engine::detail {

/// Row signatures (WarmStartRows::signatureOf) of the joints' two constraints.
uint32_t LimitRowsSignature(const void* generic6DofSpring2);
uint32_t DriveRowsSignature(const void* driveConstraint);

class JointSolver final : public btSequentialImpulseConstraintSolver {
public:
    /// Share of last step's joint impulse a row starts from (0 turns warm
    /// starting off). Above ~0.9 chains with large mass ratios can ring.
    float warmStartFactor = 0.85f;

    /// Rows of DefaultRowSolver().
    JointSolver();
    void UseRows(RowSolverKind kind);
    RowSolverKind rows() const { return rows_; }

    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;

protected:
    /// Bullet's setup, then this solver's rows again (the setup puts
    /// Bullet's own back every time).
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                          btPersistentManifold** manifolds, int numManifolds,
                                          btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info,
                                          btIDebugDraw* debugDrawer) override;
    void convertJoints(btTypedConstraint** constraints, int numConstraints,
                       const btContactSolverInfo& info) override;
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                               btPersistentManifold** manifolds, int numManifolds,
                                               btTypedConstraint** constraints, int numConstraints,
                                               const btContactSolverInfo& info,
                                               btIDebugDraw* debugDrawer) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                           const btContactSolverInfo& info) override;

private:
    RowSolverKind rows_ = RowSolverKind::Scalar;
    void SoftenJointRows();
    void WarmStartJoints();
    void StoreJointImpulses();
    void ClampAngularVelocities(btCollisionObject** bodies, int numBodies);
};

}  // namespace engine::detail
