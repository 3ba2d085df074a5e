#pragma once
// The robot teacher states' shared reading of the robot and its target: the
// robot's position (its main body's), the horizontal unit direction to a
// point, and the target's state. Main thread.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"

namespace Brawnex::AI::RobotTeacherSteering {

inline engine::Vector3 RobotPosition(const Characters::ICharacterEntity& robot) {
    const engine::Rigidbody* body = robot.CharacterRigidbody();
    return body ? body->transform()->position() : robot.Position();
}

/// (t.x − p.x, 0, t.z − p.z) normalised; zero within 1e-5 m.
inline engine::Vector3 HorizontalDirection(const Characters::ICharacterEntity& robot,
                                           const engine::Vector3& target) {
    const engine::Vector3 p = RobotPosition(robot);
    const engine::Vector3 d(target.x - p.x, 0.0f, target.z - p.z);
    const float length = d.magnitude();
    return length > 1e-5f ? d / length : engine::Vector3::zero();
}

inline Characters::ICharacterEntity* AttackTarget(const Characters::ICharacterEntity& robot) {
    const auto* attack = robot.CharacterAttackComponent();
    return attack ? attack->AttackTarget() : nullptr;
}

inline engine::Transform* MainBodyTransform(const Characters::ICharacterEntity* fighter) {
    engine::Rigidbody* body = fighter ? fighter->CharacterRigidbody() : nullptr;
    return body ? body->transform() : nullptr;
}

inline bool IsAlive(const Characters::ICharacterEntity* fighter) {
    const auto* live = fighter ? fighter->CharacterLiveComponent() : nullptr;
    return fighter && (!live || live->IsAlive());
}

inline bool IsConscious(const Characters::ICharacterEntity* fighter) {
    const auto* conscious = fighter ? fighter->CharacterConsciousEffectComponent() : nullptr;
    return !conscious || conscious->IsConscious();
}

/// A target that died is dropped: it can never be taken again, and kept it
/// would send every later search straight back to the post.
inline void ForgetDeadTarget(const Characters::ICharacterEntity& robot) {
    auto* attack = robot.CharacterAttackComponent();
    if (attack && attack->AttackTarget() && !IsAlive(attack->AttackTarget()))
        attack->SetAttackTarget(nullptr);
}

}  // namespace Brawnex::AI::RobotTeacherSteering
