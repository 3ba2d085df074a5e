/*
 * Finds knocked-out fighters inside a growing cone and times how long one stays in view. Each Tick
 * checks the ground, then, while the cone is on, moves the floor mesh, sweeps for bodies and
 * raises or lowers the observation progress. GetOverlapHitColliders leaves its finds in
 * overlapHitColliders, and SetTimeToObserveTargetProgress reads that list to name the attack
 * target, so the sweep has to come first. The radius that the opening tween writes sizes both the
 * drawn mesh and the sweep.
 */
#include "ai/robot_teacher/RobotTeacherRaycastComponent.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastCommand.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpherecastCommand.h"
#include "engine/render/Shader.h"
#include "fighters/contracts/components/ICharacterAttackComponent.h"
#include "fighters/contracts/components/ICharacterConsciousEffectComponent.h"
#include "fighters/contracts/components/ICharacterLiveComponent.h"
#include "services/scene/CustomPhysicalMaterial.h"
#include "world/items/FighterPickableItemController.h"

namespace Brawnex::AI {

namespace {

/// The knocked-out fighter a cone hit stands for; null for any other body.
Characters::ICharacterEntity* PassedOutFighterOf(const engine::Collider* collider) {
    if (!collider || !collider->gameObject()) return nullptr;
    const auto* item = collider->gameObject()->GetComponent<Items::FighterPickableItemController>();
    return item ? item->PassedOutFighter() : nullptr;
}

/// Stands for the "PickableCharacter" layer being on knocked-out fighters
/// only: our fighters keep their carried body on it while awake and dead.
bool IsKnockedOutAndAlive(const Characters::ICharacterEntity& fighter) {
    // The two components are treated differently when missing: without a live component the
    // fighter counts as alive, without a consciousness component it is never accepted.
    const auto* live = fighter.CharacterLiveComponent();
    const auto* conscious = fighter.CharacterConsciousEffectComponent();
    return (!live || live->IsAlive()) && conscious && !conscious->IsConscious();
}

}  // namespace

RobotTeacherRaycastComponent::RobotTeacherRaycastComponent(
    Characters::ICharacterEntity& entity, engine::TickableManager& ticks,
    const Characters::IDataHoldable<Characters::CharacterPhysicalData>& physicalData,
    const Characters::IDataHoldable<RobotTeacherRaycastData>& raycastData,
    const RobotTeacherParameters& parameters)
    : characterEntity(entity), tickableManager(ticks) {
    // The property ids are looked up once here, because the setters that use them run every frame.
    blendProgressKey = engine::Shader::PropertyToID("_BlendProgress");
    angleKey = engine::Shader::PropertyToID("_Angle");
    forwardVectorKey = engine::Shader::PropertyToID("_ForwardVector");
    centerKey = engine::Shader::PropertyToID("_Center");
    pickableCharacterLayerMask = engine::LayerMask::GetMask(PICKABLE_CHARACTER_LAYER_MASK);
    groundRaycastPoint = physicalData.Data().GroundRaycastPoint();
    // Without a rigidbody the transform stays null, and the sweep then finds nothing.
    if (engine::Rigidbody* body = physicalData.Data().CharacterRigidbody())
        characterEntityTransform = body->transform();
    radialMesh = raycastData.Data().RadialMesh();
    if (const auto& material = raycastData.Data().RaycastVisualMaterial()) {
        radialMaterial = std::make_shared<engine::Material>(*material);
        if (engine::MeshRenderer* mesh = radialMesh.get()) mesh->SetSharedMaterial(radialMaterial);
    }
    sphereRadiusMax = parameters.SphereRadiusMax();
    activateRadiusDuration = parameters.SphereFullActivationDuration();
    visionAngle = parameters.VisionAngle();
    timeToObserveTargetMax = parameters.TimeToObserveTarget();
    // These calls need the material copy and the limits assigned above: the progress is clamped to
    // timeToObserveTargetMax, and the angle is written straight into the material. The last call
    // leaves the cone hidden with radius 0 until it is switched on.
    SetMaterialAngle(visionAngle);
    SetTimeToObserveTargetProgress(0.0f);
    SetIsRaycastActive(false);
}

// The tween holds this in its callbacks and the tick manager holds a reference to this object, so
// both ties are cut here, even if DeInitialize was not called before.
RobotTeacherRaycastComponent::~RobotTeacherRaycastComponent() {
    activateVisualTween.Kill();
    DeInitialize();
}

void RobotTeacherRaycastComponent::Initialize() {
    // isTicking_ makes repeated calls harmless to the registration: a second Initialize does not
    // add the object twice, and DeInitialize removes it only if it was added.
    if (isTicking_) return;
    tickableManager.Add(static_cast<engine::ITickable&>(*this));
    isTicking_ = true;
}

void RobotTeacherRaycastComponent::DeInitialize() {
    if (!isTicking_) return;
    tickableManager.Remove(static_cast<const engine::ITickable&>(*this));
    isTicking_ = false;
}

void RobotTeacherRaycastComponent::SetIsRaycastActive(bool value) {
    isRaycastComponentActive = value;
    if (engine::MeshRenderer* mesh = radialMesh.get()) mesh->SetEnabled(value);
    // The old tween is killed before the radius is reset, so it cannot write a larger value
    // afterwards. The new one reads its start from currentRadiusSphere and so opens from 0, also
    // when the cone was already on.
    activateVisualTween.Kill();
    SetRadius(0.0f);
    if (!value) return;
    SetTimeToObserveTargetProgress(0.0f);
    activateVisualTween =
        engine::Tween::To([this] { return currentRadiusSphere; },
                          [this](float radius) { SetRadius(radius); }, sphereRadiusMax,
                          activateRadiusDuration);
}

// Only x and z are scaled, which widens the drawn disc without making it taller.
void RobotTeacherRaycastComponent::SetRadius(float radius) {
    currentRadiusSphere = radius;
    if (engine::MeshRenderer* mesh = radialMesh.get())
        mesh->transform()->SetLocalScale({radius, 1.0f, radius});
}

std::vector<engine::Collider*> RobotTeacherRaycastComponent::GetOverlapHitColliders(
    int& hitsCount) {
    hitsCount = 0;
    // Cleared before the early return, so a sweep with the cone off also forgets the fighter seen
    // earlier.
    overlapHitColliders.clear();
    engine::Transform* body = characterEntityTransform.get();
    if (!isRaycastComponentActive || !body) return {};
    const float r = currentRadiusSphere;
    const engine::Vector3 position = body->position();
    // The sphere starts 1.32 radii above the robot and travels the same length back along the
    // body's own down axis. With a radius of 10 it starts 13.2 up, its lowest point 3.2 above the
    // robot's position, and ends centred on that position when the robot is upright.
    const std::array<engine::SpherecastCommand, 1> commands{engine::SpherecastCommand(
        position + engine::Vector3::up() * (r * DISTANCE_CORRECTION_MULTIPLIER), r, -body->up(),
        r * DISTANCE_CORRECTION_MULTIPLIER, pickableCharacterLayerMask, 1)};
    std::array<engine::RaycastHit, 5> results;
    // Only the first slot is handed to the batch, which matches the command's limit of one hit.
    // The other slots keep their default state and are passed over by the null check. If that one
    // hit fails a test below, no other body takes its place.
    engine::SpherecastCommand::ScheduleBatch(commands, std::span(results.data(), 1),
                                             minCommandsPerJobCount)
        .Complete();
    std::vector<engine::Collider*> kept;
    const engine::Vector3 forward = body->forward();
    for (const engine::RaycastHit& hit : results) {
        engine::Collider* collider = hit.collider();
        if (!collider) continue;
        engine::Vector3 direction = (collider->transform()->position() - position).normalized();
        // Dropping the height makes a body lying lower or higher count by its heading alone. The
        // angle has no sign, so visionAngle is half the opening: 45 accepts bodies up to, but not
        // including, 45 degrees on either side.
        direction.y = 0.0f;
        if (engine::Vector3::Angle(forward, direction) >= visionAngle) continue;
        const Characters::ICharacterEntity* fighter = PassedOutFighterOf(collider);
        if (!fighter || !IsKnockedOutAndAlive(*fighter)) continue;
        kept.push_back(collider);
        overlapHitColliders.emplace_back(collider);
    }
    hitsCount = static_cast<int>(kept.size());
    return kept;
}

void RobotTeacherRaycastComponent::SetTimeToObserveTargetProgress(float value) {
    // The clamp makes the progress land exactly on the maximum, which the test below relies on.
    // With a maximum of 3, a progress of 1.5 blends at 0.5; 3.02 is stored as 3, blends at 1 and
    // goes on to set the target. A maximum of 0 blends at 1 and avoids the division.
    timeToObserveTargetProgress = std::clamp(value, 0.0f, timeToObserveTargetMax);
    SetMaterialBlendProgress(
        timeToObserveTargetMax > 0.0f
            ? std::clamp(timeToObserveTargetProgress / timeToObserveTargetMax, 0.0f, 1.0f)
            : 1.0f);
    if (timeToObserveTargetProgress < timeToObserveTargetMax || overlapHitColliders.empty()) return;
    // The fighter is looked up afresh from the stored collider, and a collider that yields none
    // leaves the attack target as it was.
    Characters::ICharacterEntity* fighter = PassedOutFighterOf(overlapHitColliders.front().get());
    if (!fighter) return;
    if (auto* attack = characterEntity.CharacterAttackComponent()) attack->SetAttackTarget(fighter);
}

void RobotTeacherRaycastComponent::SetMaterialBlendProgress(float value) {
    if (radialMaterial) radialMaterial->SetFloat(blendProgressKey, value);
}

void RobotTeacherRaycastComponent::SetMaterialAngle(float value) {
    if (radialMaterial) radialMaterial->SetFloat(angleKey, value);
}

void RobotTeacherRaycastComponent::SetCenter(const engine::Vector3& value) {
    if (radialMaterial) radialMaterial->SetVector(centerKey, {value.x, value.y, value.z, 0.0f});
}

void RobotTeacherRaycastComponent::SetMaterialForwardVector(const engine::Vector3& value) {
    if (radialMaterial)
        radialMaterial->SetVector(forwardVectorKey, {value.x, value.y, value.z, 0.0f});
}

void RobotTeacherRaycastComponent::CheckGround() {
    engine::Transform* origin = groundRaycastPoint.get();
    // Reset first, so a missing ray origin or a ray that hits nothing reads as off the ground with
    // friction 1. Ground without a CustomPhysicalMaterial also keeps friction 1.
    isOnGround_ = false;
    groundFriction_ = 1.0f;
    if (!origin) return;
    // Every layer but the ignore-raycast layer.
    const std::array<engine::RaycastCommand, 1> commands{engine::RaycastCommand(
        origin->position(), engine::Vector3::down(), GROUND_CHECKER_HEIGHT, -5, 1)};
    std::array<engine::RaycastHit, 1> results;
    engine::RaycastCommand::ScheduleBatch(commands, results, minCommandsPerJobCount).Complete();
    engine::Collider* collider = results[0].collider();
    isOnGround_ = collider != nullptr;
    if (!collider || !collider->gameObject()) return;
    if (const auto* material = collider->gameObject()->GetComponent<CustomPhysicalMaterial>())
        groundFriction_ = material->Friction();
}

void RobotTeacherRaycastComponent::Tick() {
    // Runs before the cone check, because the ground state is needed with the cone off as well.
    CheckGround();
    if (!isRaycastComponentActive) return;
    engine::Transform* body = characterEntityTransform.get();
    if (!body) return;
    if (engine::MeshRenderer* mesh = radialMesh.get()) {
        mesh->transform()->SetPosition(body->position() + engine::Vector3::up() * 0.1f);
        SetCenter(mesh->transform()->position() + engine::Vector3::up() * 0.1f);
    }
    SetMaterialForwardVector(body->forward());
    int count = 0;
    // The returned list is not used here; the call is made for the count and for refreshing
    // overlapHitColliders ahead of the progress update.
    GetOverlapHitColliders(count);
    const float dt = engine::Time::deltaTime();
    // Losing sight takes progress away at the rate it was gained: 2 seconds in view followed by
    // 0.5 out of view leave 1.5.
    SetTimeToObserveTargetProgress(timeToObserveTargetProgress + (count > 0 ? dt : -dt));
}

}  // namespace Brawnex::AI
