/*
 * Runs one carry of a knocked-out fighter as two cooperating halves. OnStateBegin draws the
 * carry's random limits, picks the trap and takes the carried fighter as the target.
 * OnStateSyncUpdate then refreshes the reached flag, performs a requested release and steers,
 * while OnStateAsyncUpdate reads the battle snapshot and, through the grab or the rotation
 * process, requests that release by raising isDropEnemyTriggerActive. The halves meet in atomic
 * fields and in targetTrapPosition_, which OnAsyncUpdateStarting copies for the worker.
 */
#include "ai/states/AiCharacterDropEnemyState.h"

#include <algorithm>
#include <cmath>

#include "ai/contracts/AiInputParameters.h"
#include "ai/contracts/IAiStateMachineBehaviour.h"
#include "ai/states/AiCharacterPickupEnemyState.h"
#include "ai/states/AiCharacterTargetSelectionState.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterCalculatableParamsComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "fighters/contracts/components/ICharacterPickUpComponent.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattleService.h"
#include "services/scene/RandomEvent.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/contracts/items/IPickableItemController.h"
#include "world/traps/ITrapsManager.h"
#include "world/traps/Trap.h"

namespace Brawnex::Characters {

namespace {

constexpr float kRadiansToDegrees = 57.29578f;

/// The angle from `v` to `u` about the up axis in degrees, in [-180, 180];
/// 0 when either is (nearly) zero.
float SignedHorizontalAngle(engine::Vector3 u, engine::Vector3 v) {
    u.y = 0;
    v.y = 0;
    const double lengths = std::sqrt(double(u.sqrMagnitude()) * double(v.sqrMagnitude()));
    if (lengths < 1e-15) return 0;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN.
    const double cosine = std::clamp(double(engine::Vector3::Dot(u, v)) / lengths, -1.0, 1.0);
    const float angle = float(std::acos(cosine)) * kRadiansToDegrees;
    // The sign comes from the horizontal cross product, since acos alone can't tell the sides
    // apart: u = (1, 0, 0) with v = (0, 0, 1) gives 90, swapped they give -90, and exactly
    // opposite vectors give 180.
    return u.x * v.z - u.z * v.x >= 0 ? angle : -angle;
}

}  // namespace

AiCharacterDropEnemyState::AiCharacterDropEnemyState(
    ICharacterEntity& characterEntity, const AiInputParameters& aiInputParameters,
    IBattleService& battleService, engine::Optional<Traps::ITrapsManager> trapsManager,
    ICharacterCalculatableParamsComponent& calculatableParams)
    : AiCharacterBaseLogicState(characterEntity, aiInputParameters),
      battleService(battleService),
      trapsManager(std::move(trapsManager)),
      characterCalculatableParamsComponent(calculatableParams) {}

// Overrides the base target, so the inherited navigation heads for the trap; with no trap it
// returns null and ComputeTargetPosition falls back to the spawn point.
engine::Transform* AiCharacterDropEnemyState::TargetTransform() const {
    Traps::Trap* trap = targetTrap.load();
    return trap ? trap->InitiationPointTransform() : nullptr;
}

float AiCharacterDropEnemyState::TargetEnemyWakeUpProgress() const {
    ICharacterEntity* target = characterTarget.load();
    // The list check comes before the target is dereferenced, so a fighter the selection no longer
    // lists reads as 0 without being touched.
    if (!targetSelectionState || !targetSelectionState->IsListedFighter(target)) return 0;
    const ICharacterConsciousEffectComponent* conscious =
        target->CharacterConsciousEffectComponent();
    return conscious ? conscious->ConsciousTimeProgress() : 0;
}

void AiCharacterDropEnemyState::Initialize() {
    battleContext = battleService.BattleContext();
    if (aiStateMachineBehaviour)
        targetSelectionState =
            aiStateMachineBehaviour->GetStateInstance<AiCharacterTargetSelectionState>();
}

void AiCharacterDropEnemyState::OnStateBegin() {
    if (!targetSelectionState) Initialize();
    SetupTargetTrap();
    SetupDropEnemyMinimalValue();
    const AiInputParameters& p = aiInputParameters;
    shouldRunAwayInOneByOneFight =
        RandomEvent::GetRandomEvent(p.RunAwayInOneByOneFightOnDropStateProbability());
    shouldRunAwayInCrowdFight =
        RandomEvent::GetRandomEvent(p.RunAwayInCrowdFightOnDropStateProbability());
    const float distanceToDrop = characterCalculatableParamsComponent.DistanceToDrop();
    // Kept squared so that IsWithinDropDistance can compare it with sqrMagnitude without a root: a
    // distance of 3 is stored as 9.
    sqrDistanceToDrop = distanceToDrop * distanceToDrop;
    isGetDamage = false;
    accuracy = characterCalculatableParamsComponent.Accuracy();
    const bool ideal = accuracy >= 1;
    dropAngleMin = ideal ? p.DropAngleMinIdealAccuracy() : p.DropAngleMin();
    dropAngleMax = ideal ? p.DropAngleMaxIdealAccuracy() : p.DropAngleMax();
    rotationAroundAngle = 0;
    // The limits are truncated to integers, and the result is compared with a count of steps, not
    // with an angle: RotationAroundDirection adds 1 per call, so a bound of 90 takes 90 swing
    // steps whatever angle each one turns.
    rotationBound = float(engine::Random::Range(int(p.MinimalDegreesForDropItem()),
                                                int(p.MaximumDegreesForDropItem())));
    isRotationAroundTriggerActive = false;
    isRotationAroundForDrop =
        battleContext && battleContext->FightStyleType() == FightStyleType::TailGrabStyle;
    // wasDropPositionReached and isDropEnemyTriggerActive carry over from the last carry.
    // The fight's grab takes whichever knocked-out fighter is in reach, not
    // only the one it fought: the carried one is the target from here on.
    if (ICharacterEntity* carried = CarriedFighter(); carried && targetSelectionState)
        targetSelectionState->SetPlayerTarget(carried);
    // Has to follow SetPlayerTarget above, or the carry would keep watching the fighter that was
    // targeted before the grab.
    characterTarget = targetSelectionState ? targetSelectionState->PlayerTarget() : nullptr;
    if (ICharacterLiveComponent* live = characterEntity.CharacterLiveComponent())
        damageReceived_.Attach(live->OnDamageReceived(), aiStateMachineBehaviour,
                               [this](ICharacterEntity& attacker) { OnDamageReceived(attacker); });
}

ICharacterEntity* AiCharacterDropEnemyState::CarriedFighter() const {
    const ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
    const auto* carried = dynamic_cast<const IFighterPickableItemController*>(
        pickUp ? pickUp->PickedItem() : nullptr);
    return carried ? carried->PassedOutFighter() : nullptr;
}

void AiCharacterDropEnemyState::OnStateEnd() {
    // Also releases when the worker raised the trigger and switched state before a synchronous
    // step could consume it.
    if (ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent())
        pickUp->DropCurrentItem(false);
    damageReceived_.Detach();
}

void AiCharacterDropEnemyState::OnAsyncUpdateStarting() {
    if (const Traps::Trap* trap = targetTrap.load()) targetTrapPosition_ = trap->Position();
}

void AiCharacterDropEnemyState::OnDamageReceived(ICharacterEntity&) {
    // Each hit draws anew and overwrites the last result; once a synchronous step has seen true,
    // wasDropPositionReached keeps the effect.
    isGetDamage = RandomEvent::GetRandomEvent(aiInputParameters.StartDropAfterAttackChance());
}

void AiCharacterDropEnemyState::SetupTargetTrap() {
    Traps::Trap* trap = nullptr;
    if (trapsManager) {
        if (RandomEvent::GetRandomEvent(1 - aiInputParameters.RandomTrapSelectionProbability()))
            trap = trapsManager->GetNearestKillTrap(characterEntity.Position());
        else
            trap = trapsManager->GetRandomKillTrap();
    }
    targetTrap = trap;
    if (trap) targetTrapPosition_ = trap->Position();
    initialPoint = trap ? trap->GetInitialPointByTrapPointType(
                              characterCalculatableParamsComponent.TrapPointType())
                        : nullptr;
}

void AiCharacterDropEnemyState::SetupDropEnemyMinimalValue() {
    const float r = engine::Random::Range(0.0f, 1.0f);
    const auto& map = aiInputParameters.DropProgressPercentsMap();
    for (const float key : map.Keys()) {
        // The first key, in the order of Keys(), that is at least r wins: with keys 0.3 and 1.0, a
        // draw of 0.5 skips 0.3 and takes the band of 1.0.
        if (key < r) continue;
        const DropProgressPercents& band = map.Get(key);
        minimalMightValueForDrop =
            engine::Random::Range(band.minimalProgress, band.maximumProgress);
        return;
    }
    // Reached with an empty map or a draw above every key; the grab style then needs a progress of
    // 1 unless the drop position counts as reached.
    minimalMightValueForDrop = 1;
}

void AiCharacterDropEnemyState::OnStateSyncUpdate() {
    if (!aiStateMachineBehaviour) return;
    WasDropPositionReached();
    ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent();
    // The exchange reads and clears in one atomic step, so a request is consumed once and one
    // raised meanwhile by the worker isn't wiped out by a separate write.
    if (isDropEnemyTriggerActive.exchange(false) && pickUp) pickUp->DropCurrentItem(false);

    Traps::Trap* trap = targetTrap.load();
    if (!trap || !trap->IsEnable()) {
        SetupTargetTrap();
        // This lookup asks whether a kill trap can still be found at all. If not, the carry ends
        // here; otherwise steering goes on below with the trap just chosen.
        if (!trapsManager || !trapsManager->GetNearestKillTrap(characterEntity.Position())) {
            ReleaseWithoutTrap();
            return;
        }
    }

    if (isRotationAroundTriggerActive.load() && isRotationAroundForDrop.load()) {
        // Called once and reused for both directions, because each call adds a swing step towards
        // rotationBound.
        const engine::Vector3 around = RotationAroundDirection();
        // A swing that starts short of the aim point (the release condition
        // kept from an earlier carry, a hit, a waking victim, enemies near)
        // walks on towards the trap while it swings: spun on the spot where it
        // was caught, the victim would be let go nowhere near a hazard.
        SetMoveDirection(IsWithinDropDistance()
                             ? around * aiInputParameters.RotationPlayerAroundMoveMultiplier()
                             : GetMovementDirectionWithNavigation());
        SetRotationDirection(around * aiInputParameters.RotationPlayerAroundRotationMultiplier());
        return;
    }
    const engine::Vector3 direction = GetMovementDirectionWithNavigation();
    SetMoveDirection(direction);
    SetRotationDirection(direction);
}

void AiCharacterDropEnemyState::WasDropPositionReached() {
    // A hit or a waking victim counts as having arrived, wherever the fighter stands. Nothing in
    // this class sets the flag back to false.
    if (TargetEnemyWakeUpProgress() >= aiInputParameters.TargetEnemyWakeUpProgressForDrop() ||
        isGetDamage.load()) {
        wasDropPositionReached = true;
        return;
    }
    if (IsWithinDropDistance()) wasDropPositionReached = true;
}

bool AiCharacterDropEnemyState::IsWithinDropDistance() const {
    const engine::Transform* point = initialPoint.get();
    // Height counts here, unlike in the navigation direction: 2 across and 2 up from the point is
    // a squared distance of 8, which is inside a release distance of 3 (squared 9).
    return point &&
           (characterEntity.Position() - point->position()).sqrMagnitude() < sqrDistanceToDrop;
}

engine::Vector3 AiCharacterDropEnemyState::RotationAroundDirection() {
    rotationAroundAngle = rotationAroundAngle.load() + 1;
    engine::Vector3 forward = characterEntity.ForwardDirection();
    engine::Vector3 up = engine::Vector3::up();
    if (const engine::Rigidbody* body = characterEntity.CharacterRigidbody()) {
        forward = body->transform()->forward();
        up = body->transform()->up();
    }
    // The turn starts from the body's current forward, not from an accumulated angle, so the
    // heading moves on as the body follows it and the swing keeps going.
    return engine::Quaternion::AngleAxis(-aiInputParameters.RotationPlayerAroundSpeed(), up) *
           forward;
}

void AiCharacterDropEnemyState::ReleaseWithoutTrap() {
    if (ICharacterPickUpComponent* pickUp = characterEntity.CharacterPickUpComponent())
        pickUp->DropCurrentItem(false);
    // Not straight back to the victim lying at the fighter's feet.
    if (auto* pickupEnemy =
            aiStateMachineBehaviour->GetStateInstance<AiCharacterPickupEnemyState>())
        pickupEnemy->ResetPickupCooldown();
    SetMoveDirection({});
    SetRotationDirection({});
    aiStateMachineBehaviour->SwitchState<AiCharacterTargetSelectionState>();
}

void AiCharacterDropEnemyState::OnStateAsyncUpdate() {
    AiCharacterTargetSelectionState* selection = targetSelectionState;
    if (!aiStateMachineBehaviour || !selection) return;
    const AiBattleSnapshot& battle = selection->BattleSnapshot();
    const auto target = battle.FindFighter(selection->PlayerTarget());
    const AiBattleSnapshot::Own own = battle.OwnFighter();
    // One of these is enough to end the carry: the victim gone, dead or awake, empty hands, an
    // ignored victim, or no trap. The missing-target test has to come first, because the next two
    // dereference the target.
    if (!target || !target->isAlive || target->isConscious ||
        own.heldItem == AiBattleSnapshot::HeldItem::None ||
        selection->IsPlayerContainsInIgnoreList(characterTarget.load()) || !targetTrap.load()) {
        aiStateMachineBehaviour->SwitchStateAsync<AiCharacterTargetSelectionState>();
        return;
    }
    if (isRotationAroundForDrop.load())
        DropRotationStyleProcess();
    else
        DropGrabStyleProcess();
}

void AiCharacterDropEnemyState::DropGrabStyleProcess() {
    const float progress =
        targetSelectionState->BattleSnapshot().OwnFighter().dropItemAccessProgress;
    // With a drawn minimum of 0.6, a progress of 0.6 already requests the release; a reached drop
    // position requests it at any progress.
    if (wasDropPositionReached.load() || minimalMightValueForDrop.load() <= progress)
        isDropEnemyTriggerActive = true;
}

void AiCharacterDropEnemyState::DropRotationStyleProcess() {
    int count = 0;
    const bool dangerous = HasDangerousEnemiesNearby(count);
    // One nearby enemy is judged by the one-by-one draw, two or more by the crowd draw; when that
    // draw came out true, the enemies alone don't start a swing and the fighter walks on. A
    // reached drop position starts the swing regardless.
    const bool swing = (dangerous && count == 1 && !shouldRunAwayInOneByOneFight.load()) ||
                       (dangerous && count >= 2 && !shouldRunAwayInCrowdFight.load()) ||
                       wasDropPositionReached.load() || !targetTrap.load();
    if (!swing) {
        // Stopping leaves rotationAroundAngle as it is, so a later swing in the same carry goes on
        // counting from there.
        isRotationAroundTriggerActive = false;
        return;
    }
    isRotationAroundTriggerActive = true;
    if (!IsCanDrop()) return;
    isDropEnemyTriggerActive = true;
    // A hit stays remembered past the release request only while a conscious enemy is within
    // reach.
    if (isGetDamage.load()) isGetDamage = dangerous;
    if (auto* pickupEnemy =
            aiStateMachineBehaviour->GetStateInstance<AiCharacterPickupEnemyState>())
        pickupEnemy->ResetPickupCooldown();
    // With nobody near, this state stays active until OnStateAsyncUpdate finds the hands empty in
    // the snapshot.
    if (count > 0) aiStateMachineBehaviour->SwitchStateAsync<AiCharacterTargetSelectionState>();
}

bool AiCharacterDropEnemyState::HasDangerousEnemiesNearby(int& count) const {
    count = 0;
    if (!targetSelectionState) return false;
    const engine::Vector3 position = targetSelectionState->BattleSnapshot().OwnFighter().position;
    const float sqrReach = aiInputParameters.DistanceToAttackWithPickedPlayer();
    for (const auto& enemy : targetSelectionState->TargetPlayers())
        if (enemy.entity && enemy.isConscious &&
            (enemy.position - position).sqrMagnitude() <= sqrReach)
            ++count;
    return count > 0;
}

bool AiCharacterDropEnemyState::IsCanDrop() const {
    const Traps::Trap* trap = targetTrap.load();
    if (!trap || !targetSelectionState) return false;
    const AiBattleSnapshot::Own own = targetSelectionState->BattleSnapshot().OwnFighter();
    const float angle = SignedHorizontalAngle(own.heldItemPosition - own.position,
                                              targetTrapPosition_ - own.position);
    // An angle of 0 means that victim and trap lie in the same direction from the fighter. With a
    // window of -10 to 10, a victim at 25 stays in hand and the swing goes on, even when enough
    // steps have been counted.
    return dropAngleMin.load() <= angle && angle <= dropAngleMax.load() &&
           rotationAroundAngle.load() >= rotationBound.load();
}

}  // namespace Brawnex::Characters
