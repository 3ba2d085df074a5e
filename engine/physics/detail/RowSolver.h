#pragma once
// The joint solver's inner loop: one sequential-impulse row (a joint or
// contact row between two solver bodies), vectorised. Every lane does the
// scalar row's operations in the scalar row's order (separate multiplies and
// adds, dot products summed x, y, z), so the results are the scalar path's
// to the bit, whichever kind runs: the choice depends on the CPU, the
// simulation does not. Private to engine/physics.

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

enum class RowSolverKind { Scalar, Sse2, Avx2 };

using RowSolverFn = btScalar (*)(btSolverBody&, btSolverBody&, const btSolverConstraint&);

/// The best kind this CPU runs (AVX2 where it has it, else SSE2).
RowSolverKind BestRowSolver();
/// The generic (clamped between both limits) and lower-limit rows of
/// `kind`; Scalar gives Bullet's own (`solver`'s).
RowSolverFn GenericRow(RowSolverKind kind, btSequentialImpulseConstraintSolver& solver);
RowSolverFn LowerLimitRow(RowSolverKind kind, btSequentialImpulseConstraintSolver& solver);

/// The kind new physics worlds use (tests and benchmarks compare them);
/// BestRowSolver() unless set.
RowSolverKind DefaultRowSolver();
void SetDefaultRowSolver(RowSolverKind kind);

}  // namespace engine::detail
