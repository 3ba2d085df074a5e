#pragma once
// RobotTeacherRaycastComponent: the robot teacher's senses. Its vision cone,
// drawn on the floor, opens over sphereFullActivationDuration once switched
// on and sweeps, each frame, one downward sphere cast of its radius for the
// bodies of knocked-out fighters; of the first hit it keeps the one within
// visionAngle of the robot's facing. While it sees one the observation
// progress grows, else it runs back down; at timeToObserveTarget the fighter
// becomes the robot's attack target. The cone's look is a private copy of
// its material, whose "_BlendProgress", "_Angle", "_Center" and
// "_ForwardVector" it keeps up to date. It also casts the ground ray.
//
// Main thread: the frame tick and the states' calls in the physics step.

#include <memory>
#include <vector>

#include "ai/robot_teacher/RobotTeacherParameters.h"
#include "ai/robot_teacher/RobotTeacherRaycastData.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "engine/di/ITickable.h"
#include "engine/di/TickableManager.h"
#include "engine/tween/Tween.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterPhysicalData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterRaycastComponent.h"

namespace Brawnex::AI {

class RobotTeacherRaycastComponent final : public Characters::ICharacterRaycastComponent,
                                           public engine::ITickable {
public:
    static constexpr const char* PICKABLE_CHARACTER_LAYER_MASK = "PickableCharacter";
    static constexpr float GROUND_CHECKER_HEIGHT = 0.3f;
    static constexpr float DISTANCE_CORRECTION_MULTIPLIER = 1.32f;

    using Inject =
        engine::InjectCtor<Characters::ICharacterEntity&, engine::TickableManager&,
                           const Characters::IDataHoldable<Characters::CharacterPhysicalData>&,
                           const Characters::IDataHoldable<RobotTeacherRaycastData>&,
                           const RobotTeacherParameters&>;
    RobotTeacherRaycastComponent(
        Characters::ICharacterEntity& characterEntity, engine::TickableManager& tickableManager,
        const Characters::IDataHoldable<Characters::CharacterPhysicalData>& physicalData,
        const Characters::IDataHoldable<RobotTeacherRaycastData>& raycastData,
        const RobotTeacherParameters& robotTeacherParameters);
    ~RobotTeacherRaycastComponent() override;

    bool IsOnGround() const override { return isOnGround_; }
    /// Always false: the robot never stands on a fighter.
    bool IsOnAnotherFighter() const override { return false; }
    float GroundFriction() const override { return groundFriction_; }
    bool IsRaycastActive() const override { return isRaycastComponentActive; }
    /// Shows or hides the cone; switched on, the radius grows again from 0
    /// and the observation starts over.
    void SetIsRaycastActive(bool value) override;
    /// The knocked-out fighters' bodies the cone sees now (at most one);
    /// none while the cone is off.
    std::vector<engine::Collider*> GetOverlapHitColliders(int& hitsCount) override;

    float TimeToObserveTargetProgress() const { return timeToObserveTargetProgress; }
    /// Clamped to [0, timeToObserveTarget]; at the maximum the fighter first
    /// seen becomes the attack target.
    void SetTimeToObserveTargetProgress(float value);
    float CurrentRadiusSphere() const { return currentRadiusSphere; }
    /// The cone's own material (null without a template).
    const std::shared_ptr<engine::Material>& RadialMaterial() const { return radialMaterial; }

    void SetMaterialBlendProgress(float value);
    void SetMaterialAngle(float value);
    void SetCenter(const engine::Vector3& value);
    void SetMaterialForwardVector(const engine::Vector3& value);
    void CheckGround();

    void Initialize() override;
    void DeInitialize() override;
    void Tick() override;

private:
    void SetRadius(float radius);

    Characters::ICharacterEntity& characterEntity;
    engine::TickableManager& tickableManager;
    engine::Ref<engine::Transform> groundRaycastPoint;
    engine::Ref<engine::MeshRenderer> radialMesh;
    std::shared_ptr<engine::Material> radialMaterial;
    std::vector<engine::Ref<engine::Collider>> overlapHitColliders;
    engine::Tween activateVisualTween;
    bool isRaycastComponentActive = false;
    int pickableCharacterLayerMask = 0;
    float sphereRadiusMax = 10.0f;
    float currentRadiusSphere = 0.0f;
    float activateRadiusDuration = 3.0f;
    float visionAngle = 45.0f;
    float timeToObserveTargetMax = 3.0f;
    float timeToObserveTargetProgress = 0.0f;
    engine::Ref<engine::Transform> characterEntityTransform;
    int minCommandsPerJobCount = 1;
    int blendProgressKey = 0;
    int angleKey = 0;
    int forwardVectorKey = 0;
    int centerKey = 0;
    bool isOnGround_ = false;
    float groundFriction_ = 1.0f;
    bool isTicking_ = false;
};

}  // namespace Brawnex::AI
