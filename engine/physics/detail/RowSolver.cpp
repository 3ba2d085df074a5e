// Each row: deltaImpulse = rhs - applied * cfm - (v1 . J1) * jacInv
// - (v2 . J2) * jacInv, clamped so that the accumulated impulse stays within
// its limits, then applied to both bodies' delta velocities. The four dot
// products are made at once (the products of each pair transposed into
// lanes); the velocity updates are whole-vector multiplies and adds.

#include "engine/physics/detail/RowSolver.h"

#include <emmintrin.h>

#include <atomic>

namespace engine::detail {

namespace {

// Dispatch on the compile-time attribute: the same source makes the SSE2
// and the AVX2 (VEX-encoded, no fused multiply-add) functions.
#define BRAWLER_ROW_BODY(LOWER_ONLY)                                                            \
    const __m128 dLinA = _mm_loadu_ps(a.m_deltaLinearVelocity.m_floats);                          \
    const __m128 dAngA = _mm_loadu_ps(a.m_deltaAngularVelocity.m_floats);                         \
    const __m128 dLinB = _mm_loadu_ps(b.m_deltaLinearVelocity.m_floats);                          \
    const __m128 dAngB = _mm_loadu_ps(b.m_deltaAngularVelocity.m_floats);                         \
    const __m128 n1 = _mm_loadu_ps(c.m_contactNormal1.m_floats);                                  \
    const __m128 n2 = _mm_loadu_ps(c.m_contactNormal2.m_floats);                                  \
    __m128 p0 = _mm_mul_ps(n1, dLinA);                                                          \
    __m128 p1 = _mm_mul_ps(_mm_loadu_ps(c.m_relpos1CrossNormal.m_floats), dAngA);                \
    __m128 p2 = _mm_mul_ps(n2, dLinB);                                                          \
    __m128 p3 = _mm_mul_ps(_mm_loadu_ps(c.m_relpos2CrossNormal.m_floats), dAngB);                \
    _MM_TRANSPOSE4_PS(p0, p1, p2, p3);                                                          \
    /* lanes: n1.dLinA, r1.dAngA, n2.dLinB, r2.dAngB, each (x + y) + z; then */                 \
    /* lanes 0 and 2 hold the two bodies' sums (the swapped adds are exact) */                   \
    const __m128 dots = _mm_add_ps(_mm_add_ps(p0, p1), p2);                                     \
    const __m128 sums = _mm_add_ps(dots, _mm_shuffle_ps(dots, dots, _MM_SHUFFLE(2, 3, 0, 1)));  \
    const btScalar vel1 = _mm_cvtss_f32(sums);                                                  \
    const btScalar vel2 = _mm_cvtss_f32(_mm_movehl_ps(sums, sums));                             \
    const btScalar applied = c.m_appliedImpulse;                                                \
    btScalar delta = c.m_rhs - applied * c.m_cfm;                                               \
    delta -= vel1 * c.m_jacDiagABInv;                                                           \
    delta -= vel2 * c.m_jacDiagABInv;                                                           \
    const btScalar sum = applied + delta;                                                       \
    if (sum < c.m_lowerLimit) {                                                                 \
        delta = c.m_lowerLimit - applied;                                                       \
        c.m_appliedImpulse = c.m_lowerLimit;                                                    \
    } else if (!(LOWER_ONLY) && sum > c.m_upperLimit) {                                         \
        delta = c.m_upperLimit - applied;                                                       \
        c.m_appliedImpulse = c.m_upperLimit;                                                    \
    } else {                                                                                    \
        c.m_appliedImpulse = sum;                                                               \
    }                                                                                           \
    const __m128 mag = _mm_set1_ps(delta);                                                      \
    if (a.m_originalBody) {                                                                     \
        const __m128 lin = _mm_mul_ps(                                                          \
            _mm_mul_ps(_mm_mul_ps(n1, _mm_loadu_ps(a.m_invMass.m_floats)), mag),                 \
            _mm_loadu_ps(a.m_linearFactor.m_floats));                                            \
        const __m128 ang =                                                                      \
            _mm_mul_ps(_mm_loadu_ps(c.m_angularComponentA.m_floats),                            \
                       _mm_mul_ps(mag, _mm_loadu_ps(a.m_angularFactor.m_floats)));               \
        _mm_storeu_ps(a.m_deltaLinearVelocity.m_floats, _mm_add_ps(dLinA, lin));                 \
        _mm_storeu_ps(a.m_deltaAngularVelocity.m_floats, _mm_add_ps(dAngA, ang));                \
    }                                                                                           \
    if (b.m_originalBody) {                                                                     \
        /* reloaded: A and B may be the same body */                                             \
        const __m128 lin = _mm_mul_ps(                                                          \
            _mm_mul_ps(_mm_mul_ps(n2, _mm_loadu_ps(b.m_invMass.m_floats)), mag),                 \
            _mm_loadu_ps(b.m_linearFactor.m_floats));                                            \
        const __m128 ang =                                                                      \
            _mm_mul_ps(_mm_loadu_ps(c.m_angularComponentB.m_floats),                            \
                       _mm_mul_ps(mag, _mm_loadu_ps(b.m_angularFactor.m_floats)));               \
        _mm_storeu_ps(b.m_deltaLinearVelocity.m_floats,                                          \
                     _mm_add_ps(_mm_loadu_ps(b.m_deltaLinearVelocity.m_floats), lin));           \
        _mm_storeu_ps(b.m_deltaAngularVelocity.m_floats,                                         \
                     _mm_add_ps(_mm_loadu_ps(b.m_deltaAngularVelocity.m_floats), ang));          \
    }                                                                                           \
    return static_cast<btScalar>(delta * (1. / c.m_jacDiagABInv));

// Solves one row between both limits; the macro supplies the whole body, return included, and
// reads its operands by the names a, b and c, so these must stay. With m_rhs 2, m_cfm 0, applied
// impulse 1, both velocity sums 1 and m_jacDiagABInv 0.5, delta is 2 - 0.5 - 0.5 = 1 and the sum
// 2. An upper limit of 1.5 cuts delta to 0.5 and stores 1.5. The return value is that clamped
// delta over m_jacDiagABInv, here 1, so m_jacDiagABInv must not be zero. A body whose
// m_originalBody is null is read but keeps its delta velocities.
btScalar GenericSse2(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) {
    BRAWLER_ROW_BODY(false)
}
// With LOWER_ONLY true the upper-limit branch is constant false, so m_upperLimit is never looked
// at: use this only for rows that no upper limit has to hold back. The lower clamp works on the
// accumulated impulse, not on the step: applied 3, delta -5 and a lower limit of 0 give a delta of
// -3 and a stored 0, which takes back what was pushed before but never pulls.
btScalar LowerLimitSse2(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c) {
    BRAWLER_ROW_BODY(true)
}
// The attribute lets the compiler use AVX2 encodings in this function alone, while the rest of the
// file keeps the build's baseline. Calling it on a CPU without AVX2 ends in an illegal
// instruction, so the kind must be checked first. Do not add "fma" to the target: the compiler
// could then fuse a multiply with an add, which rounds once instead of twice and breaks equality
// with the other kinds.
__attribute__((target("avx2"))) btScalar GenericAvx2(btSolverBody& a, btSolverBody& b,
                                                     const btSolverConstraint& c) {
    BRAWLER_ROW_BODY(false)
}
// Needs the same CPU support as GenericAvx2 and follows the same clamping as LowerLimitSse2.
__attribute__((target("avx2"))) btScalar LowerLimitAvx2(btSolverBody& a, btSolverBody& b,
                                                        const btSolverConstraint& c) {
    BRAWLER_ROW_BODY(true)
}

#undef BRAWLER_ROW_BODY

// Holds a RowSolverKind as an int, or -1 while nothing has been set; 0 cannot mean unset because
// it is Scalar. Relaxed order is enough, since the number stands alone and no other data is
// published with it.
std::atomic<int> g_default{-1};

}  // namespace

// Never gives Scalar: the choice here is only between the two vector kinds, and Scalar has to be
// asked for.
RowSolverKind BestRowSolver() {
    return __builtin_cpu_supports("avx2") ? RowSolverKind::Avx2 : RowSolverKind::Sse2;
}

// Only picks a function; no row is solved here. `solver` is used for Scalar alone, and the other
// kinds leave it untouched.
RowSolverFn GenericRow(RowSolverKind kind, btSequentialImpulseConstraintSolver& solver) {
    switch (kind) {
        case RowSolverKind::Sse2:
            return &GenericSse2;
        case RowSolverKind::Avx2:
            return &GenericAvx2;
        // Leaves the switch for the shared return below, which also catches a value outside the
        // enum, so a callable row comes back on every path. With no default label, compilers can
        // warn when a new kind is added without a case.
        case RowSolverKind::Scalar:
            break;
    }
    return solver.getScalarConstraintRowSolverGeneric();
}

// Mirrors GenericRow case by case, so a new kind needs its entry in both.
RowSolverFn LowerLimitRow(RowSolverKind kind, btSequentialImpulseConstraintSolver& solver) {
    switch (kind) {
        case RowSolverKind::Sse2:
            return &LowerLimitSse2;
        case RowSolverKind::Avx2:
            return &LowerLimitAvx2;
        case RowSolverKind::Scalar:
            break;
    }
    return solver.getScalarConstraintRowSolverLowerLimit();
}

RowSolverKind DefaultRowSolver() {
    // Loaded once into a local, so the sign test and the cast see the same number even when
    // another thread sets the default in between.
    const int kind = g_default.load(std::memory_order_relaxed);
    return kind < 0 ? BestRowSolver() : static_cast<RowSolverKind>(kind);
}

// The kind is stored unchecked: pass Avx2 only where BestRowSolver() gives it. Later calls of
// DefaultRowSolver() see the change, while function pointers already taken from GenericRow or
// LowerLimitRow stay as they are. Nothing restores the unset state, but passing BestRowSolver()
// has the same effect.
void SetDefaultRowSolver(RowSolverKind kind) {
    g_default.store(static_cast<int>(kind), std::memory_order_relaxed);
}

}  // namespace engine::detail
