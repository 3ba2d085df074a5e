#pragma once
// CharacterAutoRotationMotionComponent: the fighter's motion (slot 5). Move
// sets the horizontal velocity of the main rigid body (its vertical velocity
// kept) from a direction and the speed, which is per physics step (velocity =
// direction x speed x step); on slippery ground (friction at most
// SLIDE_FRICTION) the velocity follows a smoothed direction, so the fighter
// speeds up at 2 x friction and coasts to a halt at 0.5 x friction per second,
// except while it carries a knocked-out fighter. Rotate steers the hip
// joint's target rotation towards the direction, turning on its own to a
// conscious attack target within `lookupDistance` while the hands are free.
// A weapon hit slows the fighter to `speedPercentAfterDamage` for
// `speedPercentTime` seconds (of the wall clock) after the last one.
//
// Called from the physics step by the base logic and the AI, and once per
// frame by the toss flight. Main thread only.

#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterMotionComponent.h"
#include "fighters/parameters/CharacterBaseParameters.h"

namespace Brawnex::Characters {

class ICharacterLiveComponent;

class CharacterAutoRotationMotionComponent : public ICharacterMotionComponent {
public:
    /// Ground with at most this friction is slippery (0.7 slides, 0.71 grips).
    static constexpr float SLIDE_FRICTION = 0.7f;

    using Inject = engine::InjectCtor<ICharacterEntity&, const CharacterBaseParameters&,
                                      IDataHoldable<CharacterPhysicalData>&>;
    /// Copies the slow-down tuning; reads the rest of `baseParameters` at use.
    CharacterAutoRotationMotionComponent(
        ICharacterEntity& characterEntity, const CharacterBaseParameters& baseParameters,
        IDataHoldable<CharacterPhysicalData>& characterPhysicalDataHoldable);
    ~CharacterAutoRotationMotionComponent() override;
    CharacterAutoRotationMotionComponent(const CharacterAutoRotationMotionComponent&) = delete;
    CharacterAutoRotationMotionComponent& operator=(const CharacterAutoRotationMotionComponent&) =
        delete;

    /// Listens to the live component's revival and weapon hits.
    void Initialize() override;
    void DeInitialize() override;

    /// defaultMoveSpeed x MoveSpeedMultiplier x the slow-down factor.
    float MoveSpeed() const override;
    /// defaultRotationSpeed x RotationSpeedMultiplier.
    float RotationSpeed() const override;
    float MoveSpeedMultiplier() const override { return moveSpeedMultiplier; }
    void SetMoveSpeedMultiplier(float value) override { moveSpeedMultiplier = value; }
    float RotationSpeedMultiplier() const override { return rotationSpeedMultiplier; }
    void SetRotationSpeedMultiplier(float value) override { rotationSpeedMultiplier = value; }
    /// A stored flag; no fighter behaviour reads it.
    bool IsWalk() const override { return isWalk; }
    void SetIsWalk(bool value) override { isWalk = value; }

    /// `direction` is the walking direction, zero to stand.
    void Move(const engine::Vector3& direction) override;
    /// `direction` is the requested facing, zero to keep the current one.
    void Rotate(const engine::Vector3& direction) override;

    /// The facing angle the last Rotate steered towards (degrees, atan2 of z and x).
    float RelativeTargetAngle() const { return relativeTargetAngle; }
    /// The smoothed direction sliding follows; zero at creation and after a revival.
    const engine::Vector3& LerpedDirection() const { return lerpedDirection; }
    /// 1, or the slow-down factor while a weapon hit slows the fighter.
    float SpeedAfterDamageMultiplier() const { return speedAfterDamageMultiplier; }

protected:
    /// Steps 3 to 6 of a turn towards `angle`: the progress, the stored angle,
    /// the hip joint and the animator's turn value for `direction`.
    void SteerTowards(float angle, const engine::Vector3& direction);

    ICharacterEntity& characterEntity;
    float relativeTargetAngle = 0;
    const CharacterPhysicalData& physicalData;
    float rotationProgress = 0;
    engine::Vector3 lerpedDirection;
    const CharacterBaseParameters& characterBaseParameters;

private:
    bool IsCarryingFighter() const;
    void OnAliveCharacter(ICharacterEntity& character);
    void OnChangeSpeedByDamage(ICharacterEntity& character);

    engine::Tween speedPercentAfterDamageTween;
    float speedPercentAfterDamage = 0;
    float speedPercentTime = 0;
    float speedAfterDamageMultiplier = 1;
    float moveSpeedMultiplier = 1;
    float rotationSpeedMultiplier = 1;
    bool isWalk = false;

    ICharacterLiveComponent* subscribedLive = nullptr;
    engine::EventHandle onAliveHandle;
    engine::EventHandle onWeaponDamageHandle;
};

}  // namespace Brawnex::Characters
