/*
 * Runs the state in two phases told apart by isOnDestinationPoint: while it is false each sync
 * update steers toward the settings' point, and once it is true each update only measures the
 * distance to the player. OnStateBegin has to come first, as it clears the flag, fetches the
 * player and subscribes to damage. Both ways out, the damage event and the player's approach, meet
 * in Unlock.
 */
#include "ai/locations/AiCharacterTutorialActivityState.h"

#include <memory>

#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/states/AiCharacterTargetSelectionState.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/animation/FighterCharacterAnimationType.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

namespace {

using Animation = ICharacterAnimationComponent<FighterCharacterAnimationType::Action,
                                               FighterCharacterAnimationType::Value>;

/// The fighter's animation, when it has the typed one.
Animation* AnimationOf(const ICharacterEntity& fighter) {
    // The cast gives null for a missing component or one of another type, so callers test the
    // result and carry on without the dance.
    return dynamic_cast<Animation*>(fighter.CharacterAnimationComponent());
}

engine::Vector3 MainBodyPosition(const ICharacterEntity& fighter) {
    const engine::Rigidbody* body = fighter.CharacterRigidbody();
    // A fighter without a rigidbody still gets a position to measure from, its own Position().
    return body ? body->transform()->position() : fighter.Position();
}

}  // namespace

// The settings are copied twice: activityStateSettings supplies the walking point, while the copy
// in baseStateSettings lets the base Initialize find the ignore zones. Construct replaces only the
// second one.
AiCharacterTutorialActivityState::AiCharacterTutorialActivityState(
    ICharacterEntity& characterEntity, const AiInputParameters& aiInputParameters,
    IBattleService& battleService, const AiCharacterTutorialActivityStateSettings& settings,
    IDataHoldable<CharacterBodyData>& characterBodyDataHoldable)
    : AiCharacterLocationActivityState(characterEntity, aiInputParameters),
      battleService(battleService),
      activityStateSettings(settings),
      characterBodyData(characterBodyDataHoldable.Data()) {
    // Its own settings are the arena's until the container hands them over.
    baseStateSettings = std::make_shared<AiCharacterTutorialActivityStateSettings>(settings);
}

bool AiCharacterTutorialActivityState::NeedOverrideDropEnemyState() const {
    return characterEntity.CharacterType() == CharacterType::TutorialStrongWalkingAI;
}

void AiCharacterTutorialActivityState::OnStateBegin() {
    // Looked up here as well, because the base Initialize returns before its lookup when there are
    // no settings.
    if (aiStateMachineBehaviour)
        targetSelectionState =
            aiStateMachineBehaviour->GetStateInstance<AiCharacterTargetSelectionState>();
    // Without the reset, a second entry would skip the walk and wait for the player wherever the
    // bot stands.
    isOnDestinationPoint = false;
    playerEntity = battleService.PlayerFighter();
    // The subscription covers both phases, so a hit on the way ends the walk too.
    if (ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent())
        damageReceived_.Attach(live->OnDamageReceived(), aiStateMachineBehaviour,
                               [this](ICharacterEntity&) { Unlock(); });
}

void AiCharacterTutorialActivityState::OnStateSyncUpdate() {
    const engine::Vector3 own = MainBodyPosition(characterEntity);
    if (!isOnDestinationPoint) {
        const engine::Transform* point = activityStateSettings.VictoryWeakEnemyHappyPoint();
        // With no point set, the player's distance is not checked either, and only damage ends the
        // state.
        if (!point) return;
        const engine::Vector3 target = point->position();
        const engine::Vector3 direction = HorizontalDirection(own, target);
        SetMoveDirection(direction);
        SetRotationDirection(direction);
        // Unlike the steering, this distance includes height, so the point has to lie near the
        // height of the main body. An offset of 0.1 across and 0.2 up gives 0.01 + 0.04 = 0.05,
        // under the limit of 0.0625, and counts as arrived.
        if ((own - target).sqrMagnitude() > STOP_DISTANCE * STOP_DISTANCE) return;
        // Later updates no longer set directions, so the last walking direction has to be cleared
        // here.
        SetMoveDirection(engine::Vector3::zero());
        SetRotationDirection(engine::Vector3::zero());
        if (Animation* animation = AnimationOf(characterEntity))
            animation->PlayAnimation(FighterCharacterAnimationType::Action::VictoryDance, true);
        if (CharacterBodyPartsControl* body = characterBodyData.BodyPartsControl())
            body->SetBodyMode(BodyMode::CompleteBattle);
        isOnDestinationPoint = true;
        return;
    }
    if (!playerEntity) return;
    const ICharacterLiveComponent* live = playerEntity->CharacterLiveComponent();
    if (!live || !live->IsAlive()) return;
    // The comparison is strict: at 4 m, 16 is below 25 and the bot unlocks, while at exactly 5 m
    // it keeps waiting.
    if ((MainBodyPosition(*playerEntity) - own).sqrMagnitude() <
        REACTION_DISTANCE * REACTION_DISTANCE)
        Unlock();
}

// Damage can bring this about during the walk, before the dance has started; the stop request is
// sent either way.
void AiCharacterTutorialActivityState::Unlock() {
    if (Animation* animation = AnimationOf(characterEntity))
        animation->PlayAnimation(FighterCharacterAnimationType::Action::VictoryDance, false);
    if (aiStateMachineBehaviour)
        aiStateMachineBehaviour->SwitchState<AiCharacterTargetSelectionState>();
}

}  // namespace Brawnex::Characters
