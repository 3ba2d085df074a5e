#pragma once
// AiCharacterPickupEnemyState: the fighter walks to its knocked-out enemy (the
// selection's PlayerTarget) and takes it up once within its kind's
// itemPickupDistance, then carries it to the drop state. After a pick-up is
// given up (a weapon dropped for it, a victim let go) a cooldown of
// PickupItemCooldown seconds on the local wall clock holds the next one back:
// it ignores slow motion and pauses.
//
// Threads: the synchronous half on the main thread; the worker half decides
// from the battle snapshot and raises the pick-up trigger, which the
// synchronous half consumes. ResetPickupCooldown and IsPickUpAvailable may
// run on any thread; in the brain's worker halves they read the clock as it
// was when the task started, so a decision does not depend on when its task
// ran (a headless match gives the states a clock that is the same every run).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include "ai/states/AiCharacterBaseLogicState.h"

namespace Brawnex::Characters {

class AiCharacterTargetSelectionState;
struct CharacterBaseParameters;

class AiCharacterPickupEnemyState : public AiCharacterBaseLogicState {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    using Inject = engine::InjectCtor<ICharacterEntity&, const AiInputParameters&,
                                      const CharacterBaseParameters&>;
    AiCharacterPickupEnemyState(ICharacterEntity& characterEntity,
                                const AiInputParameters& aiInputParameters,
                                const CharacterBaseParameters& baseParameters);

    /// The main body of the selection's PlayerTarget; null without one.
    engine::Transform* TargetTransform() const override;
    bool IsStateReady() const override { return true; }
    bool IsPickupEnemyTriggerActive() const { return isPickupEnemyTriggerActive.load(); }

    /// The cooldown starts now.
    void ResetPickupCooldown();
    /// PickupItemCooldown seconds have passed on the wall clock since the last
    /// reset (or there was none).
    bool IsPickUpAvailable() const;
    /// Replaces the system clock (main thread, before the state first runs).
    void SetWallClock(WallClock clock);

    void OnStateBegin() override;
    void OnStateSyncUpdate() override;
    void OnStateAsyncUpdate() override;
    /// Reads the clock for the coming task's worker halves.
    void OnAsyncUpdateStarting() override;

private:
    static constexpr int64_t kNoCooldown = INT64_MIN;

    /// The wall clock's ticks now; in a worker half, as of its task's start.
    int64_t Now() const;

    AiCharacterTargetSelectionState* targetSelectionState = nullptr;
    /// Ticks of the wall clock's epoch; kNoCooldown before the first reset.
    std::atomic<int64_t> pickUpCooldownTime{kNoCooldown};
    const CharacterBaseParameters& baseParameters;
    std::atomic<float> pickupSqrDistance{0};
    std::atomic<bool> isPickupEnemyTriggerActive{false};
    WallClock wallClock_ = [] { return std::chrono::system_clock::now(); };
    std::atomic<int64_t> asyncUpdateNow_{0};
};

}  // namespace Brawnex::Characters
