/*
 * Walks a computer fighter along one arm of a pit switch while the pit needs opening or closing.
 * Both the override hooks and the synchronous update decide through CanUsePitArm, which also picks
 * the arm, so a const query changes state here. Fighter, pit and target values reach it through
 * CurrentFacts, which hands out live ones on the main thread and the copy from
 * OnAsyncUpdateStarting on the worker. OnStateBegin clears the arm and the progress along it, and
 * the next CanUsePitArm call chooses again.
 */
#include "ai/locations/AiCharacterFactoryActivityState.h"

#include <limits>

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/states/AiBattleSnapshot.h"
#include "ai/states/AiCharacterTargetSelectionState.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "world/contracts/items/ICharacterWeapon.h"

namespace Brawnex::Characters {

namespace {

/// Squared distance from the main body to the start point that counts as there.
constexpr float kStartPointReachedSqrDistance = 0.5f;

// An unset point yields the origin instead of failing, so a point left out of the settings still
// takes part in the distance tests, as (0, 0, 0).
engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& point) {
    const engine::Transform* t = point.get();
    return t ? t->position() : engine::Vector3::zero();
}

}  // namespace

AiCharacterFactoryActivityState::AiCharacterFactoryActivityState(
    ICharacterEntity& characterEntity, const AiInputParameters& aiInputParameters,
    const AiCharacterFactoryActivityStateSettings& settings)
    : AiCharacterLocationActivityState(characterEntity, aiInputParameters),
      activityStateSettings(settings) {
    // Its own settings are the arena's until the container hands them over.
    baseStateSettings = std::make_shared<AiCharacterFactoryActivityStateSettings>(settings);
    for (const auto& arm : settings.ArmPointsPairs)
        armPointsPairs.emplace_back(PositionOf(arm.key), PositionOf(arm.value));
    // These are positions as of construction: moving a transform later does not move the area the
    // state tests against.
    pitAreaPoint = PositionOf(settings.PitAreaPointTransform);
    bottomAreaPoint = PositionOf(settings.BottomAreaPointTransform);
    topAreaPoint = PositionOf(settings.TopAreaPointTransform);
}

std::optional<AiCharacterFactoryActivityState::ArmPoints>
AiCharacterFactoryActivityState::TargetArmPointPair() const {
    // The optional is returned by value, so the caller keeps a stable copy after the lock is
    // released.
    std::lock_guard lock(targetArmMutex_);
    return targetArmPointPair;
}

AiCharacterFactoryActivityState::Facts AiCharacterFactoryActivityState::LiveFacts() const {
    Facts facts;
    facts.own = characterEntity.Position();
    const World::DoorPitControl* pit = activityStateSettings.DoorPitControl.get();
    facts.wasPitOpened = pit && pit->WasPitOpened();
    if (!targetSelectionState) return facts;
    // The targets are pointers the selection keeps after their objects are
    // gone (a weapon burnt in a trap, a fighter at the battle's end): their
    // positions come from the battle as last copied, which holds only the
    // living ones. The selection copies it first in the step.
    const AiBattleSnapshot& battle = targetSelectionState->BattleSnapshot();
    // The weapon wins over the fighter; the fighter is looked up only when the battle copy holds
    // no such weapon. If neither is found, hasTarget stays false and NeedClosePit answers false.
    if (const auto weapon = battle.FindWeapon(targetSelectionState->WeaponTarget())) {
        facts.hasTarget = true;
        facts.target = weapon->position;
    } else if (const auto enemy = battle.FindFighter(targetSelectionState->PlayerTarget())) {
        facts.hasTarget = true;
        facts.target = enemy->position;
    }
    return facts;
}

AiCharacterFactoryActivityState::Facts AiCharacterFactoryActivityState::CurrentFacts() const {
    const bool onWorker = aiStateMachineBehaviour && aiStateMachineBehaviour->IsInAsyncUpdate();
    // With no state machine attached there is no worker step to speak of, so the live values are
    // read.
    return onWorker ? stepFacts_ : LiveFacts();
}

void AiCharacterFactoryActivityState::OnAsyncUpdateStarting() {
    stepFacts_ = LiveFacts();
}

bool AiCharacterFactoryActivityState::CanUsePitArm() const {
    if (armPointsPairs.empty()) return false;
    const Facts facts = CurrentFacts();
    const engine::Vector3 own = facts.own;
    float nearest = std::numeric_limits<float>::max();
    size_t index = 0;
    for (size_t i = 0; i < armPointsPairs.size(); ++i) {
        const float d = (armPointsPairs[i].key - own).sqrMagnitude();
        // Strict comparison: of two equally near arms the earlier in the list wins.
        if (d < nearest) {
            nearest = d;
            index = i;
        }
    }
    {
        // The choice is stored before the reach and need tests, so an arm can be remembered even
        // when the answer is false. An arm already stored is kept, while the reach test below
        // still measures to whichever arm is nearest now.
        std::lock_guard lock(targetArmMutex_);
        if (!targetArmPointPair) targetArmPointPair = armPointsPairs[index];
    }
    const float reach = activityStateSettings.ArmInteractDistance;
    // Squares are compared to avoid a root. With a reach of 4 m the limit is 16, and a fighter
    // exactly 4 m away is refused.
    if (reach * reach <= nearest) return false;
    return NeedOpenPit(facts) || NeedClosePit(facts);
}

bool AiCharacterFactoryActivityState::NeedOpenPit() const { return NeedOpenPit(CurrentFacts()); }

bool AiCharacterFactoryActivityState::NeedClosePit() const { return NeedClosePit(CurrentFacts()); }

bool AiCharacterFactoryActivityState::NeedOpenPit(const Facts& facts) const {
    if (!activityStateSettings.DoorPitControl.get() || facts.wasPitOpened || !targetSelectionState)
        return false;
    // Enemy positions come from the selection's own list, not from Facts, which holds a single
    // target. One listed fighter in range is enough.
    const float reach = activityStateSettings.PitAreaInteractDistance;
    for (const auto& fighter : targetSelectionState->TargetPlayers())
        if ((fighter.position - pitAreaPoint).sqrMagnitude() < reach * reach) return true;
    return false;
}

bool AiCharacterFactoryActivityState::NeedClosePit(const Facts& facts) const {
    if (!activityStateSettings.DoorPitControl.get() || !facts.wasPitOpened || !facts.hasTarget)
        return false;
    const float own = facts.own.x;
    const float target = facts.target.x;
    // The fighter may stand on the boundary but the target must be beyond it. With bottom at x =
    // -2 and top at x = 2, a fighter at -2 and a target at 2.1 give true; a fighter at 0 gives
    // false wherever the target is.
    return (own <= bottomAreaPoint.x && target > topAreaPoint.x) ||
           (own >= topAreaPoint.x && target < bottomAreaPoint.x);
}

void AiCharacterFactoryActivityState::OnStateBegin() {
    {
        std::lock_guard lock(targetArmMutex_);
        targetArmPointPair.reset();
    }
    isStartArmPointReached = false;
}

void AiCharacterFactoryActivityState::OnStateSyncUpdate() {
    // This call has to come before the arm is read: after OnStateBegin it is what fills the arm
    // in. The return after the switch keeps this state from steering a fighter it has just handed
    // on.
    if (!CanUsePitArm()) {
        if (aiStateMachineBehaviour)
            aiStateMachineBehaviour->SwitchState<AiCharacterTargetSelectionState>();
        return;
    }
    const std::optional<ArmPoints> arm = TargetArmPointPair();
    if (!arm) return;
    const engine::Rigidbody* body = characterEntity.CharacterRigidbody();
    const engine::Vector3 own = body ? body->transform()->position() : characterEntity.Position();
    // 0.5 squared is about 0.71 m. The flag latches until OnStateBegin; otherwise the fighter
    // would turn back to the start point once it had walked that far towards the end point.
    if ((own - arm->key).sqrMagnitude() <= kStartPointReachedSqrDistance)
        isStartArmPointReached = true;
    const engine::Vector3 direction =
        HorizontalDirection(own, isStartArmPointReached ? arm->value : arm->key);
    SetMoveDirection(direction);
    SetRotationDirection(direction);
}

}  // namespace Brawnex::Characters
