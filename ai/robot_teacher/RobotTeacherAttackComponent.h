#pragma once
// RobotTeacherAttackComponent: holds the robot teacher's attack target (set
// by its vision cone, cleared by a throw) and switches its hands' fists on
// and off; the robot punches with live hands while its arms swing. Main thread.

#include <algorithm>
#include <limits>

#include "ai/robot_teacher/RobotTeacherParameters.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/parameters/ColliderParameters.h"

namespace Brawnex::AI {

class RobotTeacherAttackComponent final : public Characters::ICharacterAttackComponent {
public:
    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&, const RobotTeacherParameters&,
                           const Characters::IDataHoldable<Characters::CharacterBodyData>&>;
    RobotTeacherAttackComponent(
        Characters::ICharacterEntity& characterEntity,
        const RobotTeacherParameters& robotTeacherParameters,
        const Characters::IDataHoldable<Characters::CharacterBodyData>& bodyData)
        : characterEntity(characterEntity),
          robotTeacherParameters(robotTeacherParameters),
          bodyData(bodyData.Data()),
          damage(robotTeacherParameters.AttackMight()) {}

    bool IsAttackActive() const override { return isAttackActive_; }
    float Damage() const override { return damage; }
    void SetDamage(float value) {
        damage = std::clamp(value, 0.0f, std::numeric_limits<float>::max());
    }
    Characters::ICharacterEntity* AttackTarget() const override { return attackTarget_.get(); }
    void SetAttackTarget(Characters::ICharacterEntity* value) override { attackTarget_ = value; }
    /// Only while the hand attack is on: active when the target is awake, in
    /// reach and both hands are free. The robot's own states never call it.
    void Attack() override;
    void StopAttack() override;
    void EnableHandAttack() override;
    void DisableHandAttack() override;
    void RefreshAttackAnimation();
    bool IsHandAttackEnable() const { return isHandAttackEnable; }
    void Initialize() override {}
    void DeInitialize() override {}

private:
    Characters::ICharacterEntity& characterEntity;
    const RobotTeacherParameters& robotTeacherParameters;
    const Characters::CharacterBodyData& bodyData;
    bool isHandAttackEnable = true;
    float damage;
    bool isAttackActive_ = false;
    engine::Ref<Characters::ICharacterEntity> attackTarget_;
};

}  // namespace Brawnex::AI
