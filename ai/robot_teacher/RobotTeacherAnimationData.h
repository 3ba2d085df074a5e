/*
 * Groups an animator reference with the parameter names and punch numbers that belong to it, so
 * that one record can be filled through Fields and then read through const getters. The name
 * defaults hold until a visitor overwrites them. The string getters return references into the
 * record, so a caller that keeps one depends on the record staying alive.
 */
#pragma once
// The robot template's animator and the names of its parameters. The punch
// cooldown, curve name and accept value carry no behaviour in the robot.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

namespace Brawnex::AI {

struct RobotTeacherAnimationData {
    engine::Ref<engine::Animator> animator;
    // The doubled word in this name is repeated in the key that Fields passes, while the getter
    // drops it. Renaming the member leaves the key alone, but editing the key changes what a
    // visitor looks up.
    std::string cleaningStartTriggerTriggerName = "CleaningStart";
    std::string cleaningEndTriggerTriggerName = "CleaningEnd";
    std::string takeUpAnotherCharacterTriggerName = "TakeUp";
    std::string throwAnotherCharacterTriggerTriggerName = "Throw";
    std::string moveTriggerName = "Move";
    std::string punchAnimationName = "Punch";
    /// Least time between two recorded punch starts (s).
    float punchAnimationCooldown = 0.0f;
    // Has no default, so it stays empty unless a visitor fills it.
    std::string punchAnimationCurveName;
    float punchAcceptCurveValue = 0.0f;

    // Inside this struct the bare name Animator means this method, which is why the type is
    // written with its namespace.
    engine::Animator* Animator() const { return animator.get(); }
    const std::string& CleaningStartTriggerName() const { return cleaningStartTriggerTriggerName; }
    const std::string& CleaningEndTriggerName() const { return cleaningEndTriggerTriggerName; }
    const std::string& TakeUpAnotherCharacterTriggerName() const {
        return takeUpAnotherCharacterTriggerName;
    }
    const std::string& ThrowAnotherCharacterTriggerName() const {
        return throwAnotherCharacterTriggerTriggerName;
    }
    const std::string& MoveTriggerName() const { return moveTriggerName; }
    const std::string& PunchAnimationName() const { return punchAnimationName; }
    float PunchAnimationCooldown() const { return punchAnimationCooldown; }
    const std::string& PunchAnimationCurveName() const { return punchAnimationCurveName; }
    float PunchAcceptCurveValue() const { return punchAcceptCurveValue; }

    // Passes each member as a key with a mutable reference, so one function serves visitors that
    // read and visitors that write. A member added above but not listed here is never visited.
    template <class V>
    void Fields(V& v) {
        v("animator", animator);
        v("cleaningStartTriggerTriggerName", cleaningStartTriggerTriggerName);
        v("cleaningEndTriggerTriggerName", cleaningEndTriggerTriggerName);
        v("takeUpAnotherCharacterTriggerName", takeUpAnotherCharacterTriggerName);
        v("throwAnotherCharacterTriggerTriggerName", throwAnotherCharacterTriggerTriggerName);
        v("moveTriggerName", moveTriggerName);
        v("punchAnimationName", punchAnimationName);
        v("punchAnimationCooldown", punchAnimationCooldown);
        v("punchAnimationCurveName", punchAnimationCurveName);
        v("punchAcceptCurveValue", punchAcceptCurveValue);
    }
};

}  // namespace Brawnex::AI
