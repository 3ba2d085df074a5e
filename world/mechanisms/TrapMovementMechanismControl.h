#pragma once
// TrapMovementMechanismControl: the base of the traps that shuttle between
// two points: move to B, wait at B, move to A, wait at A, and again, driven
// by five virtual actions the kinds override (the saw's sparks, the spikes'
// kill trap). The first move starts at once from the start end. Moves are
// linear; waits are delayed calls ignoring the time scale. Disabling the
// object ends the running move or wait. Main thread only.

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "world/traps/KillTrap.h"

namespace Brawnex::World {

class TrapMovementMechanismControl : public engine::MonoBehaviour {
public:
    /// WorkOnStart.
    void Start() override;
    /// KillTween.
    void OnDisable() override;

    // ---- the cycle's actions ------------------------------------------------------
    /// Places the trap at its start end and leaves it at once.
    virtual void WorkOnStart();
    /// After the wait at A: move to B.
    virtual void IdlePositionAAction();
    /// After the wait at B: move to A.
    virtual void IdlePositionBAction();
    /// Arrived at A: wait there.
    virtual void MoveToPositionAAction();
    /// Arrived at B: wait there.
    virtual void MoveToPositionBAction();

    void PlayMoveToPositionATween();
    void PlayMoveToPositionBTween();
    void PlayPositionAIdleTween();
    void PlayPositionBIdleTween();
    void PlayIdleTween(float delay, std::function<void()> action);
    void PlayMoveTween(engine::Transform* endPoint, float duration, std::function<void()> action);
    void KillTween();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("killTrap", killTrap);
        v("trapTransform", trapTransform);
        v("positionATransform", positionATransform);
        v("positionBTransform", positionBTransform);
        v("isStartOnPositionA", isStartOnPositionA);
        v("positionAIdleTime", positionAIdleTime);
        v("positionBIdleTime", positionBIdleTime);
        v("moveToPositionADuration", moveToPositionADuration);
        v("moveToPositionBDuration", moveToPositionBDuration);
    }

    engine::Ref<Traps::KillTrap> killTrap;
    engine::Ref<engine::Transform> trapTransform;
    engine::Ref<engine::Transform> positionATransform;
    engine::Ref<engine::Transform> positionBTransform;
    bool isStartOnPositionA = true;
    /// Seconds.
    float positionAIdleTime = 1.0f;
    float positionBIdleTime = 1.0f;
    float moveToPositionADuration = 1.0f;
    float moveToPositionBDuration = 1.0f;

protected:
    engine::Tween activeTween;
};

}  // namespace Brawnex::World
