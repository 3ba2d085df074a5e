#pragma once
// AiCharacterDropEnemyState: the fighter carries a knocked-out enemy to a kill
// trap and lets it go there. It aims at a point of the nearest kill trap (or,
// sometimes, of a random one), walks there and releases by the battle's fight
// style: a tail-grab carrier swings its victim around itself and lets go when
// the victim points at the trap, after a drawn number of swing steps; a
// grab-style carrier lets go once its throw power is charged far enough. Being
// hit, a victim close to waking and enemies nearby can bring the release
// forward. Leaving the state always lets go of what the fighter holds.
//
// Once a carry has reached its release condition (the aim point, a hit, a
// waking victim) the fighter keeps it for the rest of the battle: every later
// carry releases as soon as its style allows. A tail-grab carrier whose swing
// starts short of the aim point keeps walking there while it swings.
//
// An arena without an enabled kill trap (or without a traps manager) has
// nowhere to carry to: the fighter lets go at once and goes back to target
// selection.
//
// Threads: the synchronous half and the damage handler on the main thread
// (they choose the trap, steer and release); the worker half decides from the
// battle snapshot, the trap's position copied before its task and the atomic
// fields below, and raises the release trigger the synchronous half consumes.

#include <atomic>

#include "ai/states/AiCharacterBaseLogicState.h"
#include "ai/states/AiEventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"

namespace Brawnex {
class IBattleContext;
class IBattleService;
}  // namespace Brawnex
namespace Brawnex::Traps {
class ITrapsManager;
class Trap;
}  // namespace Brawnex::Traps

namespace Brawnex::Characters {

class AiCharacterTargetSelectionState;
class ICharacterCalculatableParamsComponent;

class AiCharacterDropEnemyState : public AiCharacterBaseLogicState {
public:
    using Inject = engine::InjectCtor<ICharacterEntity&, const AiInputParameters&, IBattleService&,
                                      engine::Optional<Traps::ITrapsManager>,
                                      ICharacterCalculatableParamsComponent&>;

    AiCharacterDropEnemyState(ICharacterEntity& characterEntity,
                              const AiInputParameters& aiInputParameters,
                              IBattleService& battleService,
                              engine::Optional<Traps::ITrapsManager> trapsManager,
                              ICharacterCalculatableParamsComponent& calculatableParams);

    /// The chosen trap's initiation point; null without a trap.
    engine::Transform* TargetTransform() const override;
    bool IsStateReady() const override { return true; }

    // ---- what the carry decided (any thread) ------------------------------------------
    Traps::Trap* TargetTrap() const { return targetTrap.load(); }
    /// The aim point at the trap (main thread).
    engine::Transform* InitialPoint() const { return initialPoint.get(); }
    bool IsRotationAroundForDrop() const { return isRotationAroundForDrop.load(); }
    void SetIsRotationAroundForDrop(bool value) { isRotationAroundForDrop = value; }
    bool WasDropPositionReachedFlag() const { return wasDropPositionReached.load(); }
    bool IsRotationAroundTriggerActive() const { return isRotationAroundTriggerActive.load(); }
    bool IsGetDamage() const { return isGetDamage.load(); }
    /// Swing steps so far in this carry, and the steps needed before a release.
    float RotationAroundAngle() const { return rotationAroundAngle.load(); }
    float RotationBound() const { return rotationBound.load(); }
    float DropAngleMinValue() const { return dropAngleMin.load(); }
    float DropAngleMaxValue() const { return dropAngleMax.load(); }
    float MinimalMightValueForDrop() const { return minimalMightValueForDrop.load(); }
    /// The carried enemy's wake-up progress, 0..1; 1 without one (main thread).
    float TargetEnemyWakeUpProgress() const;

    // ---- state ---------------------------------------------------------------------------
    /// Fetches the battle context and the selection state.
    void Initialize() override;
    void Deinitialize() override { damageReceived_.Detach(); }
    void OnStateBegin() override;
    void OnStateSyncUpdate() override;
    void OnStateAsyncUpdate() override;
    /// Lets go of what the fighter holds.
    void OnStateEnd() override;
    /// Copies the trap's position for the coming task's worker half.
    void OnAsyncUpdateStarting() override;

    /// Enemies of the selection's list that are conscious and within
    /// DistanceToAttackWithPickedPlayer (a squared distance); any thread.
    bool HasDangerousEnemiesNearby(int& count) const;
    /// The victim's bearing from the trap's, about the up axis, lies in the
    /// release window and the swing has lasted rotationBound steps; any thread.
    bool IsCanDrop() const;

private:
    void OnDamageReceived(ICharacterEntity& attacker);
    /// The knocked-out fighter in this fighter's hands; null for none.
    ICharacterEntity* CarriedFighter() const;
    void SetupTargetTrap();
    void SetupDropEnemyMinimalValue();
    void WasDropPositionReached();
    /// The fighter is within its drawn release distance of the aim point (main thread).
    bool IsWithinDropDistance() const;
    /// The body's forward turned by the swing speed; counts one swing step.
    engine::Vector3 RotationAroundDirection();
    void DropGrabStyleProcess();
    void DropRotationStyleProcess();
    /// No enabled kill trap to carry to: let go and select again.
    void ReleaseWithoutTrap();

    IBattleService& battleService;
    AiCharacterTargetSelectionState* targetSelectionState = nullptr;
    engine::Optional<Traps::ITrapsManager> trapsManager;
    ICharacterCalculatableParamsComponent& characterCalculatableParamsComponent;
    IBattleContext* battleContext = nullptr;

    std::atomic<float> rotationAroundAngle{0};
    std::atomic<float> rotationBound{0};
    float sqrDistanceToDrop = 0;
    std::atomic<bool> shouldRunAwayInCrowdFight{false};
    std::atomic<bool> shouldRunAwayInOneByOneFight{false};
    std::atomic<bool> wasDropPositionReached{false};
    std::atomic<bool> isRotationAroundTriggerActive{false};
    std::atomic<bool> isDropEnemyTriggerActive{false};
    std::atomic<bool> isGetDamage{false};
    std::atomic<float> minimalMightValueForDrop{1};
    float accuracy = 0;
    std::atomic<float> dropAngleMin{0};
    std::atomic<float> dropAngleMax{0};
    std::atomic<ICharacterEntity*> characterTarget{nullptr};
    std::atomic<Traps::Trap*> targetTrap{nullptr};
    /// targetTrap's position as of the last task's start (the trap moves it
    /// in the frame, beside the task).
    engine::Vector3 targetTrapPosition_;
    engine::Ref<engine::Transform> initialPoint;
    std::atomic<bool> isRotationAroundForDrop{false};

    AiEventSubscription<ICharacterEntity&> damageReceived_;
};

}  // namespace Brawnex::Characters
