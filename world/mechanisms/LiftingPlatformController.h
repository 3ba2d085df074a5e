#pragma once
// LiftingPlatformController: a platform hinged on a configurable joint,
// raised and lowered by tweening the joint's low angular X limit between
// openLimit (up) and closeLimit (down) over `duration` seconds. A move
// reversed mid-way takes only the time already travelled (`percent`). A
// broken platform (isPlatformWork false) only jolts down to crushLimit and
// back up, 2 x crushDuration, one jolt at a time. Scene events drive it.
// Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/SoftJointLimit.h"
#include "engine/tween/Tween.h"

namespace Brawnex::World {

class LiftingPlatformController final : public engine::MonoBehaviour {
public:
    /// Puts the joint at its start limit.
    void Start() override;
    void OnDestroy() override;

    /// Broken: the jolt; else up to down, down to up.
    void ChangeStatus();
    /// Broken: the jolt; the state it has: nothing; else rise or fall.
    void SetStatus(bool up);
    void SetPlatformUp();
    void SetPlatformDown();
    void PlayPlatformCrush();

    bool IsUp() const { return isActiveOnStart; }
    float Percent() const { return percent; }
    float CurrentLimit() const { return jointLimit.limit; }
    bool IsMoving() const { return changePositionSequence.IsPlaying(); }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("platformJoint", platformJoint);
        v("isPlatformWork", isPlatformWork);
        v("isActiveOnStart", isActiveOnStart);
        v("duration", duration);
        v("crushDuration", crushDuration);
        v("openLimit", openLimit);
        v("crushLimit", crushLimit);
        v("closeLimit", closeLimit);
    }

    engine::Ref<engine::ConfigurableJoint> platformJoint;
    /// False: broken, it only jolts.
    bool isPlatformWork = true;
    /// Up at start; afterwards the current up or down state.
    bool isActiveOnStart = true;
    /// Seconds for a full rise or fall.
    float duration = 1.0f;
    /// Seconds for each half of a jolt.
    float crushDuration = 2.0f;
    /// Degrees.
    float openLimit = 0.0f;
    float crushLimit = -15.0f;
    float closeLimit = -90.0f;

private:
    void ApplyLimit(float limit);
    engine::Tween LimitTween(float end, float seconds, bool rising);

    engine::Tween changePositionSequence;
    /// Share of `duration` the next move takes.
    float percent = 1.0f;
    engine::SoftJointLimit jointLimit;
};

}  // namespace Brawnex::World
