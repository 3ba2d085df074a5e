#pragma once
// SwitchableFanController: a fan that, after delayBeforeStart, cycles forever
// through suction (kill trap on, pulling in) and blowing (kill trap off,
// pushing out), each phase a ramp up over activationDuration, activeTime at
// full speed and a ramp down over disActivationDuration, followed by a pause
// of unActiveTime. The ramps ease along fanBladesAnimationCurve. Subclasses
// open doors or light lamps from the phase callbacks. Main thread.

#include "engine/anim/AnimationCurve.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "world/traps/FanController.h"

namespace Brawnex::Traps {

class SwitchableFanController : public FanController {
public:
    /// Everything off and still; InitializeFan after delayBeforeStart.
    void Start() override;
    /// Builds the endless suction / blow sequence.
    void InitializeFan() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void ActivationAppendCallback(engine::ParticleSystem* effect, bool isDeathTrapActive);
    virtual void DisActivationAppendCallback(engine::ParticleSystem* effect);
    virtual void SetupTrapActivation(float targetMight, float targetRotationSpeed,
                                     engine::ParticleSystem* effect, bool isDeathTrapActive);
    virtual void SetupTrapDisActivation(engine::ParticleSystem* effect);

    void SetMagneticTrapSoundActive(bool active);
    void SetDeathTrapActive(bool active);

    float TargetMight() const { return targetMight; }

    template <class V>
    void Fields(V& v) {
        FanController::Fields(v);
        v("effectInsideFan", effectInsideFan);
        v("effectOutsideFan", effectOutsideFan);
        v("fanBladesAnimationCurve", fanBladesAnimationCurve);
        v("delayBeforeStart", delayBeforeStart);
        v("activeTime", activeTime);
        v("unActiveTime", unActiveTime);
        v("activationDuration", activationDuration);
        v("disActivationDuration", disActivationDuration);
        v("hasInsideAnimation", hasInsideAnimation);
        v("hasOutsideAnimation", hasOutsideAnimation);
    }

    engine::Ref<engine::ParticleSystem> effectInsideFan;
    engine::Ref<engine::ParticleSystem> effectOutsideFan;
    /// The ease of every ramp (time and value 0..1); linear without keys.
    engine::AnimationCurve fanBladesAnimationCurve;
    // Seconds.
    float delayBeforeStart = 0.0f;
    float activeTime = 3.0f;
    float unActiveTime = 1.0f;
    float activationDuration = 1.0f;
    float disActivationDuration = 1.0f;
    bool hasInsideAnimation = true;
    bool hasOutsideAnimation = true;

protected:
    /// The two ramps (blade speed, might) from the sequence's current end.
    void AppendRamps(float targetMight, float targetRotationSpeed, float duration);
    /// A tween of the magnetic trap's might to `end` over `duration`.
    engine::Tween MightTween(float end, float duration);
    engine::EaseFunction CurveEase() const;

    engine::Sequence sequence;
    engine::Tween delayedTween;
    float targetMight = 0.0f;
};

}  // namespace Brawnex::Traps
