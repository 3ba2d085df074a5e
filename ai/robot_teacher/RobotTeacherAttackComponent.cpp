/*
 * Decides whether the robot counts as attacking and passes that decision to its punch animation.
 * Two flags are kept apart: one says the hands may attack at all, the other that an attack is
 * running now. Attack recomputes the second flag, StopAttack clears it, and both then push it to
 * the animator through RefreshAttackAnimation.
 */
#include "ai/robot_teacher/RobotTeacherAttackComponent.h"

#include "ai/robot_teacher/RobotTeacherAnimationType.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"

namespace Brawnex::AI {

namespace {

// An entity without a consciousness component counts as conscious, so a missing component never
// blocks an attack.
bool IsConscious(const Characters::ICharacterEntity& entity) {
    const auto* conscious = entity.CharacterConsciousEffectComponent();
    return !conscious || conscious->IsConscious();
}

}  // namespace

void RobotTeacherAttackComponent::Attack() {
    if (!isHandAttackEnable) return;
    Characters::ICharacterEntity* target = attackTarget_.get();
    const float reach = robotTeacherParameters.AttackDistance();
    // Both sides of the distance test are squared, which avoids a square root: with a reach of 2,
    // an offset of (1, 0, 1) gives 2 <= 4 and passes. The null test must stay first, because the
    // later terms dereference the target.
    isAttackActive_ =
        target && IsConscious(*target) && bodyData.RightHandControl().IsFree() &&
        bodyData.LeftHandControl().IsFree() &&
        (target->Position() - characterEntity.Position()).sqrMagnitude() <= reach * reach;
    RefreshAttackAnimation();
}

void RobotTeacherAttackComponent::StopAttack() {
    isAttackActive_ = false;
    RefreshAttackAnimation();
}

void RobotTeacherAttackComponent::EnableHandAttack() {
    // The flag is set before the consciousness test, so it turns on even when the fists are left
    // alone.
    isHandAttackEnable = true;
    if (!IsConscious(characterEntity)) return;
    bodyData.RightHandControl().ActivateHandDamageDealer();
    bodyData.LeftHandControl().ActivateHandDamageDealer();
}

void RobotTeacherAttackComponent::DisableHandAttack() {
    isHandAttackEnable = false;
    bodyData.RightHandControl().DeactivateHandDamageDealer();
    bodyData.LeftHandControl().DeactivateHandDamageDealer();
    RefreshAttackAnimation();
}

void RobotTeacherAttackComponent::RefreshAttackAnimation() {
    using Animation = Characters::ICharacterAnimationComponent<RobotTeacherAnimationType::Action,
                                                               RobotTeacherAnimationType::Value>;
    // The cast also covers a null component: either way the result is null and nothing is played.
    if (auto* animation = dynamic_cast<Animation*>(characterEntity.CharacterAnimationComponent()))
        animation->PlayAnimation(RobotTeacherAnimationType::Action::Punch, isAttackActive_);
}

}  // namespace Brawnex::AI
