/*
 * Fulfils the consciousness contract with constants: queries return fixed values and commands have
 * empty bodies. The only data are three event objects, which exist so that the accessors have
 * something to return by reference.
 */
#pragma once
// RobotTeacherConsciousEffectComponent: the robot teacher is always awake;
// knock-outs and wake-up locks change nothing and its events are never
// raised. Main thread.

#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"

namespace Brawnex::AI {

class RobotTeacherConsciousEffectComponent final
    : public Characters::ICharacterConsciousEffectComponent {
public:
    float ConsciousTime() const override { return 0.0f; }
    // Returns a real event, so code that subscribes needs no special case for this robot.
    engine::Event<Characters::ICharacterEntity&>& OnPlayerConscious() override {
        return onPlayerConscious;
    }
    engine::Event<Characters::ICharacterEntity&>& OnPlayerUnconscious() override {
        return onPlayerUnconscious;
    }
    engine::Event<Characters::ICharacterEntity&, float>& OnPlayerUnconsciousTimeUpdate() override {
        return onPlayerUnconsciousTimeUpdate;
    }
    // The robot's brain and EnableHandAttack both test this value, so the constant true means that
    // neither is held back by it.
    bool IsConscious() const override { return true; }
    bool IsWakeUpLocked() const override { return false; }
    // Full progress matches the constant awake state, although ConsciousTime reports zero.
    float ConsciousTimeProgress() const override { return 1.0f; }
    // The argument is unnamed because it is ignored: after SetConscious(false), IsConscious still
    // returns true.
    void SetConscious(bool) override {}
    void SetUnconscious() override {}
    void SetUncontrollable() override {}
    void SetControllable() override {}
    void LockWakeUp() override {}
    void UnlockWakeUp() override {}
    void Initialize() override {}
    void DeInitialize() override {}

private:
    engine::Event<Characters::ICharacterEntity&> onPlayerConscious;
    engine::Event<Characters::ICharacterEntity&> onPlayerUnconscious;
    engine::Event<Characters::ICharacterEntity&, float> onPlayerUnconsciousTimeUpdate;
};

}  // namespace Brawnex::AI
