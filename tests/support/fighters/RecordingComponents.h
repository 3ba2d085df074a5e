#pragma once
// Fighter component doubles that record what they are asked and answer what
// a test sets, for the tests of the components that call them (base logic,
// motion, toss, the AI brain, the giant).

#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/contracts/components/ICharacterInputHandler.h"
#include "tests/support/fighters/FakeCharacterComponents.h"

namespace Brawnex::Characters::test {

struct RecordingPickUp : FakePickUp {
    bool HasActiveItem() const override { return item != nullptr; }
    IPickableItemController* PickedItem() const override { return item; }
    void PickUpNearestItem() override { ++pickUps; }
    /// Takes any item it is handed (kept in `offered`, not held).
    bool TryPickupItem(IPickableItemController* handed) override {
        offered.push_back(handed);
        return handed != nullptr;
    }
    void DropCurrentItem(bool immediately) override {
        drops.push_back(immediately);
        item = nullptr;
    }
    IPickableItemController* item = nullptr;
    int pickUps = 0;
    std::vector<bool> drops;
    std::vector<IPickableItemController*> offered;
};

struct RecordingAttack : FakeAttack {
    bool IsAttackActive() const override { return attackActive; }
    ICharacterEntity* AttackTarget() const override { return target; }
    void SetAttackTarget(ICharacterEntity* value) override { target = value; }
    void Attack() override { ++attacks; }
    void EnableHandAttack() override { ++enabled; }
    void DisableHandAttack() override { ++disabled; }
    ICharacterEntity* target = nullptr;
    bool attackActive = false;
    int attacks = 0;
    int enabled = 0, disabled = 0;
};

/// Counts knock-outs (which stick until a test wakes the fighter) and control
/// changes; `onUncontrollable` / `onControllable` let a test add what the
/// real component does to the body.
struct RecordingConscious : FakeConscious {
    using FakeConscious::FakeConscious;
    void SetUnconscious() override {
        conscious = false;
        ++knockOuts;
    }
    void SetUncontrollable() override {
        ++uncontrollable;
        if (onUncontrollable) onUncontrollable();
    }
    void SetControllable() override {
        ++controllable;
        if (onControllable) onControllable();
    }
    int knockOuts = 0;
    int uncontrollable = 0;
    int controllable = 0;
    std::function<void()> onUncontrollable, onControllable;
};

struct RecordingMotion : FakeMotion {
    using FakeMotion::FakeMotion;
    void Move(const engine::Vector3& direction) override {
        moves.push_back(direction);
        lastMove = direction;
    }
    void Rotate(const engine::Vector3& direction) override {
        rotations.push_back(direction);
        lastRotate = direction;
    }
    float MoveSpeedMultiplier() const override { return moveSpeedMultiplier; }
    void SetMoveSpeedMultiplier(float value) override { moveSpeedMultiplier = value; }
    float RotationSpeedMultiplier() const override { return rotationSpeedMultiplier; }
    void SetRotationSpeedMultiplier(float value) override { rotationSpeedMultiplier = value; }
    std::vector<engine::Vector3> moves, rotations;
    engine::Vector3 lastMove, lastRotate;
    float moveSpeedMultiplier = 1;
    float rotationSpeedMultiplier = 1;
};

struct RecordingRaycast : FakeRaycast {
    float GroundFriction() const override { return friction; }
    float friction = 1;
};

/// The normal animation's typed interface, recording every action played,
/// the walk flag and the last value of each kind.
struct RecordingAnimation
    : Fake<ICharacterAnimationComponent<FighterCharacterAnimationType::Action,
                                        FighterCharacterAnimationType::Value>> {
    using Action = FighterCharacterAnimationType::Action;
    using Value = FighterCharacterAnimationType::Value;
    bool IsAnimationPunchReleased() const override { return false; }
    void SetAnimatorActive(bool) override {}
    void PlayAnimation(Action type, bool isActive) override {
        played.emplace_back(type, isActive);
        if (type == Action::Move) walks.push_back(isActive);
    }
    void SetAnimationValue(Value type, float value) override {
        if (type == Value::Move) move = value;
        if (type == Value::Rotate) rotate = value;
    }
    std::vector<std::pair<Action, bool>> played;
    std::vector<bool> walks;
    float move = -1;
    float rotate = -1;
};

struct FakeInputHandler : Fake<ICharacterInputHandler> {
    using Fake::Fake;
    engine::Vector3 TargetDirection() const override { return direction; }
    bool WasInputReleased() const override { return released; }
    engine::Vector3 direction;
    bool released = false;
};

}  // namespace Brawnex::Characters::test
