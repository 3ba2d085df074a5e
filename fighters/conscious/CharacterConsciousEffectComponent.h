#pragma once
// CharacterConsciousEffectComponent: the fighter's consciousness (slot 2).
// Knocked out, the fighter goes limp with its health at 0, drops what it
// holds, shows the stars and the loose tail, and wakes up by itself once its
// progress has run from 0 to 1 over `wakeUpTime` seconds (scaled time) at the
// speed `wakeUpTimeMultiplier` lying free or `wakeUpGrabMultiplier` while
// carried; the progress is published every update. A locked wake-up (the
// knock-out gas) freezes the progress. Waking up refills health, makes a
// carrier let go and gives control back.
//
// Control is taken away (control blocked, animator off, hands dropped, fists
// off, body limp) by a knock-out or a toss flight; given back to a conscious
// fighter, the body stands or keeps holding, and the base logic is unblocked
// BLOCKING_CONTROL_TIME seconds later (unscaled time).
//
// The animation and attack components are the ones given at construction;
// every other sibling is fetched through the entity at each use. Main thread
// only; the computer fighters' worker tasks read IsConscious and
// ConsciousTimeProgress.

#include <atomic>

#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "engine/tween/Tween.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterAnimationComponent.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/parameters/CharacterBaseParameters.h"
#include "fighters/pickup/CharacterPickupData.h"

namespace Brawnex::Characters {

class CharacterConsciousEffectComponent : public ICharacterConsciousEffectComponent {
public:
    /// Seconds from SetControllable until the base logic is unblocked.
    static constexpr float BLOCKING_CONTROL_TIME = 0.5f;

    using Inject =
        engine::InjectCtor<ICharacterEntity&, ICharacterAnimationComponent<>&,
                           ICharacterAttackComponent&, const CharacterBaseParameters&,
                           IDataHoldable<CharacterBodyData>&, IDataHoldable<CharacterPickupData>&>;

    CharacterConsciousEffectComponent(
        ICharacterEntity& characterEntity,
        ICharacterAnimationComponent<>& characterAnimationComponent,
        ICharacterAttackComponent& characterAttackComponent,
        const CharacterBaseParameters& baseParameters,
        IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
        IDataHoldable<CharacterPickupData>& characterPickupDataHoldable);
    ~CharacterConsciousEffectComponent() override;

    // ---- ICharacterConsciousEffectComponent ---------------------------------------
    float ConsciousTime() const override { return consciousTime; }
    engine::Event<ICharacterEntity&>& OnPlayerConscious() override { return onPlayerConscious; }
    engine::Event<ICharacterEntity&>& OnPlayerUnconscious() override { return onPlayerUnconscious; }
    engine::Event<ICharacterEntity&, float>& OnPlayerUnconsciousTimeUpdate() override {
        return onPlayerUnconsciousTimeUpdate;
    }
    bool IsConscious() const override { return isConscious.load(std::memory_order_relaxed); }
    bool IsWakeUpLocked() const override { return isWakeUpLocked; }
    /// 1 while conscious, else the wake-up progress (0..1).
    float ConsciousTimeProgress() const override;
    /// Wakes up (nothing for a dead fighter, nor for a locked wake-up unless
    /// `immediately`); also on a conscious fighter, refilling its health.
    void SetConscious(bool immediately) override;
    /// Knocks out a conscious, living fighter and starts the wake-up.
    void SetUnconscious() override;
    void SetUncontrollable() override;
    /// Nothing for an unconscious fighter.
    void SetControllable() override;
    /// Freezes the wake-up progress until UnlockWakeUp.
    void LockWakeUp() override;
    void UnlockWakeUp() override;

    /// Shows the tails, unless the fighter swings its victims (tails hidden
    /// for the whole battle).
    void Initialize() override;
    /// Ends the wake-up and a pending return of control.
    void DeInitialize() override;

    /// Starts the wake-up from the current progress; returns its tween.
    engine::Tween PlayWakeUpTween();
    /// Raises OnPlayerUnconsciousTimeUpdate with `time`.
    void OnUpdateConsciousTime(float time);

private:
    /// The wake-up speed now: carried or lying free.
    float wakeUpMultiplier() const;
    bool IsAlive() const;
    void SetConsciousEffect(bool isActive);

    engine::Event<ICharacterEntity&> onPlayerConscious;
    engine::Event<ICharacterEntity&> onPlayerUnconscious;
    engine::Event<ICharacterEntity&, float> onPlayerUnconsciousTimeUpdate;
    ICharacterEntity& characterEntity;
    ICharacterAnimationComponent<>& characterAnimationComponent;
    ICharacterAttackComponent& characterAttackComponent;
    const CharacterPickupData& pickupData;
    const CharacterBodyData& bodyData;
    engine::Tween consciousEffectPostTimerTween;
    engine::Tween wakeUpTimerTween;
    std::atomic<float> consciousTimeProgress{0.0f};
    float wakeUpTimeMultiplier = 1;
    float wakeUpGrabTimeMultiplier = 1;
    std::atomic<bool> isConscious{true};
    bool isWakeUpLocked = false;
    float consciousTime = 0;
};

}  // namespace Brawnex::Characters
