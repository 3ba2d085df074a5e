/*
 * Turns an injected shark into a running one and takes it down again. Construct stores the
 * components, caches a first pose and calls Initialize; Update then refreshes the pose, and
 * OnDestroy ends the components before the container goes.
 */
#include "ai/shark/SharkControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

namespace Brawnex::AI {

void SharkControl::Construct(IBattleService&,
                             std::shared_ptr<Characters::ICharacterBaseLogicComponent> baseLogic,
                             std::shared_ptr<SharkAnimationComponent> animation,
                             std::shared_ptr<Characters::ICharacterPickUpComponent> pickUp,
                             std::shared_ptr<Characters::ICharacterMotionComponent> motion,
                             std::shared_ptr<Characters::ICharacterAttackComponent> attack,
                             std::shared_ptr<Characters::ICharacterTossComponent> toss,
                             std::shared_ptr<Characters::ICharacterRaycastComponent> raycast,
                             const Characters::CharacterBaseParameters& baseParameters) {
    SetCharacterBaseParameters(baseParameters);
    SetCharacterBaseLogicComponent(baseLogic.get());
    SetCharacterAnimationComponent(animation.get());
    SetCharacterPickUpComponent(pickUp.get());
    SetCharacterMotionComponent(motion.get());
    SetCharacterAttackComponent(attack.get());
    SetCharacterTossComponent(toss.get());
    SetCharacterRaycastComponent(raycast.get());
    // The setters above take raw pointers, so this list shares ownership and keeps them valid. Its
    // order is the order of initialisation.
    KeepComponents({baseLogic, animation, pickUp, motion, attack, toss, raycast});
    if (engine::GameObject* model = physicalData.PhysicsModel())
        model->SetLayer(engine::LayerMask::NameToLayer(Characters::CharacterControl::ACTOR_LAYER));
    // Cached before Initialize, so a component that reads the pose while starting up does not find
    // it unset until the first Update.
    CachePose();
    Initialize();
}

void SharkControl::Initialize() {
    InitializeJaws();
    InitializeComponents();
}

// Hands the jaws control its owner, body, joint and joint installer from pickupData, which must be
// filled in by then.
void SharkControl::InitializeJaws() {
    pickupData.JawsItemControl().Initialize(*this, pickupData.JawsRigidbody(),
                                            pickupData.JawsJoint(),
                                            &pickupData.ConfigurableJointInstaller());
}

void SharkControl::DeInitialize() { DeInitializeComponents(); }

void SharkControl::Update() { CachePose(); }

void SharkControl::CachePose() { CachePoseOf(physicalData.CharacterRigidbody()); }

void SharkControl::OnDestroy() {
    // De-initialising comes first, while the components and what they were injected with still
    // exist; a running hop leaves the tickable manager in this step.
    DeInitialize();
    ReleaseSubContainer();
}

}  // namespace Brawnex::AI
