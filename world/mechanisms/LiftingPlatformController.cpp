/*
 * Moves a hinged platform by rewriting the joint's low angular X limit from a tween. ChangeStatus
 * and SetStatus flip the up or down state and start a move, whose values pass through ApplyLimit
 * into jointLimit, the point the next tween starts from. Moves and jolts share one tween handle,
 * so a new move replaces whatever is running.
 */
#include "world/mechanisms/LiftingPlatformController.h"

#include "engine/tween/Sequence.h"

namespace Brawnex::World {

void LiftingPlatformController::Start() {
    jointLimit = engine::SoftJointLimit{};
    // A broken platform starts up, whatever isActiveOnStart says.
    ApplyLimit(!isPlatformWork || isActiveOnStart ? openLimit : closeLimit);
}

void LiftingPlatformController::OnDestroy() {
    changePositionSequence.Kill();
}

void LiftingPlatformController::ApplyLimit(float limit) {
    jointLimit.limit = limit;
    if (engine::ConfigurableJoint* joint = platformJoint.get()) joint->SetLowAngularXLimit(jointLimit);
}

void LiftingPlatformController::ChangeStatus() {
    if (!isPlatformWork) {
        PlayPlatformCrush();
        return;
    }
    isActiveOnStart = !isActiveOnStart;
    if (isActiveOnStart)
        SetPlatformUp();
    else
        SetPlatformDown();
}

void LiftingPlatformController::SetStatus(bool up) {
    if (!isPlatformWork) {
        PlayPlatformCrush();
        return;
    }
    // Asking for the current state again leaves a running move alone.
    if (up == isActiveOnStart) return;
    isActiveOnStart = up;
    if (up)
        SetPlatformUp();
    else
        SetPlatformDown();
}

engine::Tween LiftingPlatformController::LimitTween(float end, float seconds, bool rising) {
    return engine::Tween::To([this] { return jointLimit.limit; },
                             [this, rising](float v) {
                                 ApplyLimit(v);
                                 // Avoids a division by zero; percent then keeps its last value.
                                 if (closeLimit == 0.0f) return;
                                 // Share of the way back. With closeLimit -90, a rise cut short at
                                 // -30 gives 1 - 1/3 = 2/3, so the fall over the other 60 degrees
                                 // takes 2/3 of duration.
                                 percent = rising ? 1.0f - v / closeLimit : v / closeLimit;
                             },
                             end, seconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(this);
}

void LiftingPlatformController::SetPlatformUp() {
    changePositionSequence.Kill();
    // percent is read once here, before the new tween starts to change it.
    changePositionSequence = LimitTween(openLimit, duration * percent, true);
}

void LiftingPlatformController::SetPlatformDown() {
    changePositionSequence.Kill();
    changePositionSequence = LimitTween(closeLimit, duration * percent, false);
}

void LiftingPlatformController::PlayPlatformCrush() {
    if (changePositionSequence.IsPlaying()) return;
    auto apply = [this](float v) { ApplyLimit(v); };
    auto read = [this] { return jointLimit.limit; };
    engine::Sequence sequence = engine::Tween::Sequence();
    sequence.Append(engine::Tween::To(read, apply, crushLimit, crushDuration)
                        .SetEase(engine::Ease::Linear));
    sequence.Append(engine::Tween::To(read, apply, openLimit, crushDuration)
                        .SetEase(engine::Ease::Linear));
    sequence.SetLink(this);
    // Kept in the shared handle so that the check above sees the jolt and OnDestroy can end it.
    changePositionSequence = sequence;
}

}  // namespace Brawnex::World
