#pragma once
// What the user pointer of every Bullet object made by the world points at:
// the kind of record behind it and the per-body solver settings the solver
// reads. Bullet objects with a null user pointer are not ours (query
// probes, the fixed world body) and get the defaults.

#include <cstdint>

namespace engine::detail {

struct ObjectTag {
    enum class Kind : uint8_t { Body, StaticCollider, Trigger };
    explicit ObjectTag(Kind k) : kind(k) {}

    Kind kind;
    /// Body only: solver iterations wanted by this body (0: the default).
    int solverIterations = 0;
    /// Body only: angular speed cap in rad/s (<= 0: none).
    float maxAngularVelocity = 0.0f;
};

/// Warm-start memory of one constraint's solver rows; the constraint's user
/// constraint pointer points at it. Last step's impulses are reused when the
/// constraint emits the same rows again: the same count and the same
/// signature (which of its limits are active, for constraints whose rows
/// come and go; no function: the count alone).
struct WarmStartRows {
    static constexpr int kMaxRows = 12;
    int count = 0;
    uint32_t signature = 0;
    uint32_t (*signatureOf)(const void* constraint) = nullptr;
    float impulse[kMaxRows] = {};
};

}  // namespace engine::detail
