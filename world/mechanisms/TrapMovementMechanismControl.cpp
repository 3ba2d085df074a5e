/*
 * Runs a trap's endless shuttle as a chain of tweens, each starting the next from its end
 * callback. A Play method stores the step in activeTween, and its callback calls the virtual
 * action that picks the following step. Nothing else restarts the chain, so killing activeTween
 * ends the cycle.
 */
#include "world/mechanisms/TrapMovementMechanismControl.h"

#include "engine/tween/Tweens.h"

namespace Brawnex::World {

void TrapMovementMechanismControl::Start() {
    WorkOnStart();
}

void TrapMovementMechanismControl::OnDisable() {
    KillTween();
}

void TrapMovementMechanismControl::WorkOnStart() {
    engine::Transform* trap = trapTransform.get();
    engine::Transform* at = isStartOnPositionA ? positionATransform.get() : positionBTransform.get();
    // With the trap or the start point unset nothing is placed, but the first action below still
    // runs.
    if (trap && at) trap->SetPosition(at->position());
    if (isStartOnPositionA)
        IdlePositionAAction();
    else
        IdlePositionBAction();
}

void TrapMovementMechanismControl::IdlePositionAAction() {
    PlayMoveToPositionBTween();
}

void TrapMovementMechanismControl::IdlePositionBAction() {
    PlayMoveToPositionATween();
}

void TrapMovementMechanismControl::MoveToPositionAAction() {
    PlayPositionAIdleTween();
}

void TrapMovementMechanismControl::MoveToPositionBAction() {
    PlayPositionBIdleTween();
}

void TrapMovementMechanismControl::PlayMoveToPositionATween() {
    PlayMoveTween(positionATransform.get(), moveToPositionADuration,
                  [this] { MoveToPositionAAction(); });
}

void TrapMovementMechanismControl::PlayMoveToPositionBTween() {
    PlayMoveTween(positionBTransform.get(), moveToPositionBDuration,
                  [this] { MoveToPositionBAction(); });
}

void TrapMovementMechanismControl::PlayPositionAIdleTween() {
    PlayIdleTween(positionAIdleTime, [this] { IdlePositionAAction(); });
}

void TrapMovementMechanismControl::PlayPositionBIdleTween() {
    PlayIdleTween(positionBIdleTime, [this] { IdlePositionBAction(); });
}

void TrapMovementMechanismControl::PlayIdleTween(float delay, std::function<void()> action) {
    activeTween = engine::Tween::DelayedCall(delay, std::move(action)).SetLink(this);
}

void TrapMovementMechanismControl::PlayMoveTween(engine::Transform* endPoint, float duration,
                                                 std::function<void()> action) {
    engine::Transform* trap = trapTransform.get();
    // Returning here drops the action too, so the cycle ends when the trap or the end point is
    // unset.
    if (!trap || !endPoint) return;
    // The end point is read once, as the move starts. The duration is fixed, so speed follows
    // distance: 6 units in 2 seconds is 3 units a second.
    activeTween = engine::Tweens::DOMove(trap, endPoint->position(), duration)
                      .SetEase(engine::Ease::Linear)
                      .SetLink(this)
                      .OnComplete(std::move(action));
}

void TrapMovementMechanismControl::KillTween() {
    activeTween.Kill();
}

}  // namespace Brawnex::World
