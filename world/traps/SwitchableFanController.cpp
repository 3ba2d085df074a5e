/*
 * Drives a fan from one endlessly looping tween sequence. Start turns the parts off and saves the
 * magnetic trap's might, then a delayed call reaches InitializeFan, which lays the inward and
 * outward phases end to end. The setup methods only queue work; the callbacks that switch effect,
 * sound and kill trap run when playback reaches them. They are virtual, so a subclass can join in
 * at a phase's start and end.
 */
#include "world/traps/SwitchableFanController.h"

#include "engine/physics/Collider.h"

namespace Brawnex::Traps {

void SwitchableFanController::Start() {
    if (KillTrap* trap = killTrap.get()) trap->SetTrapEnabled(false);
    for (engine::ParticleSystem* effect : {effectInsideFan.get(), effectOutsideFan.get()})
        if (effect) effect->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    if (MagneticsTrap* trap = magneticsTrap.get()) {
        // Read before the zeroing below; in the other order both phases would ramp to 0. Without a
        // magnetic trap the target stays 0.
        targetMight = trap->MagneticsMight();
        trap->SetMagneticsMight(0.0f);
    }
    fanBladesCurrentRotationSpeed = 0.0f;
    delayedTween = engine::Tween::DelayedCall(delayBeforeStart, [this] { InitializeFan(); });
    delayedTween.SetLink(this);
}

void SwitchableFanController::InitializeFan() {
    // An earlier sequence loops without end, so it must be killed or two would drive the same
    // might and blade speed.
    sequence.Kill();
    sequence = engine::Tween::Sequence();
    EnableMagneticCollider();
    if (hasInsideAnimation) {
        // With the default times this phase ramps up over 0..1 s, holds to 4 s, ramps down to 5 s
        // and rests to 6 s; the outward phase then fills 6..12 s.
        SetupTrapActivation(targetMight, fanBladesRotationSpeed, effectInsideFan.get(), true);
        sequence.AppendInterval(activeTime);
        SetupTrapDisActivation(effectInsideFan.get());
        sequence.AppendInterval(unActiveTime);
    }
    if (hasOutsideAnimation) {
        // Negated targets reverse both pull and spin: a might of 20 ramps to -20 here.
        SetupTrapActivation(-targetMight, -fanBladesRotationSpeed, effectOutsideFan.get(), false);
        sequence.AppendInterval(activeTime);
        SetupTrapDisActivation(effectOutsideFan.get());
        sequence.AppendInterval(unActiveTime);
    }
    sequence.SetLoops(-1).SetLink(this);
}

engine::EaseFunction SwitchableFanController::CurveEase() const {
    if (fanBladesAnimationCurve.keys().empty()) return [](float t) { return t; };
    return [curve = fanBladesAnimationCurve](float t) { return curve.Evaluate(t); };
}

engine::Tween SwitchableFanController::MightTween(float end, float duration) {
    return engine::Tween::To(
        [this] {
            const MagneticsTrap* trap = magneticsTrap.get();
            return trap ? trap->MagneticsMight() : 0.0f;
        },
        [this](float v) {
            if (MagneticsTrap* trap = magneticsTrap.get()) trap->SetMagneticsMight(v);
        },
        end, duration);
}

void SwitchableFanController::AppendRamps(float might, float speed, float duration) {
    // Taken once, before either insert: the first ramp lengthens the sequence, so reading the end
    // again would run the might after the blades instead of beside them.
    const float at = sequence.Duration(false);
    sequence.Insert(at, engine::Tween::To([this] { return fanBladesCurrentRotationSpeed; },
                                          [this](float v) { fanBladesCurrentRotationSpeed = v; },
                                          speed, duration)
                            .SetEase(CurveEase()));
    sequence.Insert(at, MightTween(might, duration).SetEase(CurveEase()));
}

void SwitchableFanController::SetupTrapActivation(float might, float speed,
                                                  engine::ParticleSystem* effect,
                                                  bool isDeathTrapActive) {
    // The lambda runs again in each loop, so it holds a Ref and tests it then, in case the effect
    // has been destroyed.
    engine::Ref<engine::ParticleSystem> ref(effect);
    sequence.AppendCallback(
        [this, ref, isDeathTrapActive] { ActivationAppendCallback(ref.get(), isDeathTrapActive); });
    AppendRamps(might, speed, activationDuration);
}

void SwitchableFanController::SetupTrapDisActivation(engine::ParticleSystem* effect) {
    engine::Ref<engine::ParticleSystem> ref(effect);
    sequence.AppendCallback([this, ref] { DisActivationAppendCallback(ref.get()); });
    AppendRamps(0.0f, 0.0f, disActivationDuration);
}

void SwitchableFanController::ActivationAppendCallback(engine::ParticleSystem* effect,
                                                       bool isDeathTrapActive) {
    if (effect) effect->Play();
    SetMagneticTrapSoundActive(true);
    SetDeathTrapActive(isDeathTrapActive);
}

void SwitchableFanController::DisActivationAppendCallback(engine::ParticleSystem* effect) {
    if (effect) effect->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    SetDeathTrapActive(false);
    SetMagneticTrapSoundActive(false);
}

void SwitchableFanController::SetMagneticTrapSoundActive(bool active) {
    MagneticsTrap* trap = magneticsTrap.get();
    if (!trap || !trap->TrapSoundController()) return;
    if (active)
        trap->TrapSoundController()->PlayFanWorkSound();
    else
        trap->TrapSoundController()->StopSound();
}

void SwitchableFanController::SetDeathTrapActive(bool active) {
    if (KillTrap* trap = killTrap.get()) trap->SetTrapEnabled(active);
}

void SwitchableFanController::OnDisable() {
    // The pending start must go too, or it could build a new sequence after the disable.
    delayedTween.Kill();
    sequence.Kill();
}

void SwitchableFanController::OnDestroy() {
    delayedTween.Kill();
    sequence.Kill();
}

}  // namespace Brawnex::Traps
