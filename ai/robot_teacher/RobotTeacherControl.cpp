/*
 * Assembles the robot once its dependencies are injected and takes it apart when it is destroyed.
 * Construct registers the components, prepares the hands, layer and pose, and only then
 * initialises the components. From then on Update refreshes the cached pose, and OnDestroy
 * reverses the setup by stopping the components before the container is released.
 */
#include "ai/robot_teacher/RobotTeacherControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::AI {

void RobotTeacherControl::Construct(
    IBattleService&, std::shared_ptr<Characters::ICharacterBaseLogicComponent> baseLogic,
    std::shared_ptr<RobotTeacherAnimation> animation,
    std::shared_ptr<Characters::ICharacterPickUpComponent> pickUp,
    std::shared_ptr<RobotTeacherSound> sound,
    std::shared_ptr<Characters::ICharacterMotionComponent> motion,
    std::shared_ptr<Characters::ICharacterAttackComponent> attack,
    std::shared_ptr<Characters::ICharacterEffectsComponent<>> effects,
    std::shared_ptr<Characters::ICharacterWeaponComponent> weapon,
    std::shared_ptr<Characters::ICharacterLiveComponent> live,
    std::shared_ptr<Characters::ICharacterConsciousEffectComponent> conscious,
    std::shared_ptr<Characters::ICharacterSpawnComponent> spawn,
    std::shared_ptr<Characters::ICharacterRaycastComponent> raycast,
    const Characters::CharacterBaseParameters& baseParameters) {
    // The base parameters and component pointers are all registered before anything is
    // initialised, so a component can reach its siblings through the entity while it starts.
    SetCharacterBaseParameters(baseParameters);
    SetCharacterBaseLogicComponent(baseLogic.get());
    SetCharacterAnimationComponent(animation.get());
    SetCharacterPickUpComponent(pickUp.get());
    SetCharacterSoundComponent(sound.get());
    SetCharacterMotionComponent(motion.get());
    SetCharacterAttackComponent(attack.get());
    SetCharacterEffectsComponent(effects.get());
    SetCharacterWeaponComponent(weapon.get());
    SetCharacterLiveComponent(live.get());
    SetCharacterConsciousEffectComponent(conscious.get());
    SetCharacterSpawnComponent(spawn.get());
    SetCharacterRaycastComponent(raycast.get());
    // The setters above receive raw pointers only, and the shared pointers in the parameters end
    // with this call. Passing them on here is what keeps the components owned by the robot.
    KeepComponents({baseLogic, animation, pickUp, sound, motion, attack, effects, weapon, live,
                    conscious, spawn, raycast});
    // Hands come before Initialize, so a component that uses a hand while starting finds it
    // already set up.
    InitializeHands();
    if (engine::GameObject* model = physicalData.PhysicsModel())
        model->SetLayer(engine::LayerMask::NameToLayer(Characters::CharacterControl::ACTOR_LAYER));
    // Gives the components a pose to read during their initialisation, before the first Update has
    // run.
    CachePose();
    Initialize();
}

void RobotTeacherControl::InitializeHands() {
    // A hand's initialisation switches its fist on: the robot is dangerous
    // from the start until its first idle.
    auto& right = bodyData.rightHandParameters;
    // The hand is given this robot and the address of a member of its bodyData, so both must stay
    // in place while the hand uses them.
    bodyData.RightHandControl().Initialize(*this, right.TakeUpPointRigidbody(), right.PointJoint(),
                                           &right.jointInstaller);
    auto& left = bodyData.leftHandParameters;
    bodyData.LeftHandControl().Initialize(*this, left.TakeUpPointRigidbody(), left.PointJoint(),
                                          &left.jointInstaller);
}

// Starts the components only. The hands are set up in Construct, so a later DeInitialize and
// Initialize pair does not set them up again.
void RobotTeacherControl::Initialize() { InitializeComponents(); }

void RobotTeacherControl::DeInitialize() { DeInitializeComponents(); }

void RobotTeacherControl::Update() { CachePose(); }

void RobotTeacherControl::CachePose() { CachePoseOf(physicalData.CharacterRigidbody()); }

// The components are stopped first, while the container that supplied them is still held.
void RobotTeacherControl::OnDestroy() {
    DeInitialize();
    ReleaseSubContainer();
}

}  // namespace Brawnex::AI
