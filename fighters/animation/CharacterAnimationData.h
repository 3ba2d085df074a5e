#pragma once
// The fighter's animator and the names of the animator parameters that the
// animation component sets (bools, floats, triggers), set on the template,
// with the punch cooldown and the punch curve's threshold.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

namespace Brawnex::Characters {

struct CharacterAnimationData {
    engine::Ref<engine::Animator> animator;
    std::string moveAnimationName;
    std::string punchAnimationName;
    std::string itemGrabParameterAnimationName;
    std::string movementValueAnimationName;
    std::string rotationValueAnimationName;
    std::string grabThrowPowerParameterAnimationName;
    std::string itemGrabWithAutoRotationBoolName;
    std::string itemGrabWithAutoFightBoolName;
    std::string successDanceAnimationName;
    std::string disableDanceAnimationName;

    engine::Animator* Animator() const { return animator.get(); }
    const std::string& MoveAnimationName() const { return moveAnimationName; }
    const std::string& PunchAnimationName() const { return punchAnimationName; }
    const std::string& ItemGrabParameterAnimationName() const {
        return itemGrabParameterAnimationName;
    }
    const std::string& MovementValueAnimationName() const { return movementValueAnimationName; }
    const std::string& RotationValueAnimationName() const { return rotationValueAnimationName; }
    const std::string& GrabThrowPowerParameterAnimationName() const {
        return grabThrowPowerParameterAnimationName;
    }
    const std::string& ItemGrabWithAutoRotationBoolName() const {
        return itemGrabWithAutoRotationBoolName;
    }
    const std::string& ItemGrabWithAutoFightBoolName() const {
        return itemGrabWithAutoFightBoolName;
    }
    const std::string& SuccessDanceAnimationName() const { return successDanceAnimationName; }
    const std::string& DisableDanceAnimationName() const { return disableDanceAnimationName; }

    // ---- settable properties ----------------------------------------------------
    /// Trigger set when a punch starts.
    const std::string& PunchCooldownTriggerName() const { return punchCooldownTriggerName; }
    void SetPunchCooldownTriggerName(std::string value) {
        punchCooldownTriggerName = std::move(value);
    }
    /// Least seconds of game time between two punch triggers.
    float PunchAnimationCooldown() const { return punchAnimationCooldown; }
    void SetPunchAnimationCooldown(float value) { punchAnimationCooldown = value; }
    /// Float parameter that the punch clips drive: how far the punch is out.
    const std::string& PunchAnimationCurveName() const { return punchAnimationCurveName; }
    void SetPunchAnimationCurveName(std::string value) {
        punchAnimationCurveName = std::move(value);
    }
    /// The punch counts as released from this curve value on.
    float PunchAcceptCurveValue() const { return punchAcceptCurveValue; }
    void SetPunchAcceptCurveValue(float value) { punchAcceptCurveValue = value; }
    /// Bool of the giant's punch; empty when the animator has none.
    const std::string& HalkPunchAnimationName() const { return halkPunchAnimationName; }
    void SetHalkPunchAnimationName(std::string value) { halkPunchAnimationName = std::move(value); }
    /// State played when the animation starts.
    const std::string& HandsIdleAnimationName() const { return handsIdleAnimationName; }
    void SetHandsIdleAnimationName(std::string value) { handsIdleAnimationName = std::move(value); }
    /// Bool of carrying a fighter by the torso.
    const std::string& TorsoGrabBoolName() const { return torsoGrabBoolName; }
    void SetTorsoGrabBoolName(std::string value) { torsoGrabBoolName = std::move(value); }
    const std::string& ThrowAnimationName() const { return throwAnimationName; }
    void SetThrowAnimationName(std::string value) { throwAnimationName = std::move(value); }
    const std::string& UngrabAnimationName() const { return ungrabAnimationName; }
    void SetUngrabAnimationName(std::string value) { ungrabAnimationName = std::move(value); }

    // ---- shared by the animation components ---------------------------------------
    /// The punch curve has reached its threshold (false without an animator).
    bool IsPunchCurveReleased() const {
        const engine::Animator* a = animator.get();
        return a && a->GetFloat(punchAnimationCurveName) >= punchAcceptCurveValue;
    }
    void SetAnimatorEnabled(bool isActive) const {
        if (engine::Animator* a = animator.get()) a->SetEnabled(isActive);
    }

    template <class V>
    void Fields(V& v) {
        v("animator", animator);
        v("moveAnimationName", moveAnimationName);
        v("punchAnimationName", punchAnimationName);
        v("itemGrabParameterAnimationName", itemGrabParameterAnimationName);
        v("movementValueAnimationName", movementValueAnimationName);
        v("rotationValueAnimationName", rotationValueAnimationName);
        v("grabThrowPowerParameterAnimationName", grabThrowPowerParameterAnimationName);
        v("itemGrabWithAutoRotationBoolName", itemGrabWithAutoRotationBoolName);
        v("itemGrabWithAutoFightBoolName", itemGrabWithAutoFightBoolName);
        v("successDanceAnimationName", successDanceAnimationName);
        v("disableDanceAnimationName", disableDanceAnimationName);
        v("PunchCooldownTriggerName", punchCooldownTriggerName);
        v("PunchAnimationCooldown", punchAnimationCooldown);
        v("PunchAnimationCurveName", punchAnimationCurveName);
        v("PunchAcceptCurveValue", punchAcceptCurveValue);
        v("HalkPunchAnimationName", halkPunchAnimationName);
        v("HandsIdleAnimationName", handsIdleAnimationName);
        v("TorsoGrabBoolName", torsoGrabBoolName);
        v("ThrowAnimationName", throwAnimationName);
        v("UngrabAnimationName", ungrabAnimationName);
    }

private:
    std::string punchCooldownTriggerName;
    float punchAnimationCooldown = 0;
    std::string punchAnimationCurveName;
    float punchAcceptCurveValue = 0;
    std::string halkPunchAnimationName;
    std::string handsIdleAnimationName;
    std::string torsoGrabBoolName;
    std::string throwAnimationName;
    std::string ungrabAnimationName;
};

}  // namespace Brawnex::Characters
