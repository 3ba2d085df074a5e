#include "fighters/CharacterControl.h"

#include "engine/physics/LayerMask.h"

namespace Brawnex::Characters {

void CharacterControl::Construct(
    IBattleService& /*battleService*/,
    std::shared_ptr<ICharacterBaseLogicComponent> characterBaseLogicComponent,
    std::shared_ptr<ICharacterMotionComponent> motionComponentControl,
    std::shared_ptr<ICharacterAttackComponent> attackComponentControl,
    std::shared_ptr<ICharacterSkinComponent> characterSkinComponent,
    std::shared_ptr<ICharacterNicknameComponent> characterNicknameComponent,
    std::shared_ptr<ICharacterEffectsComponent<>> characterEffectsComponent,
    std::shared_ptr<ICharacterSoundComponent<>> characterSoundComponent,
    std::shared_ptr<ICharacterWeaponComponent> characterWeaponComponent,
    std::shared_ptr<ICharacterAnimationComponent<>> characterAnimationComponent,
    std::shared_ptr<ICharacterConsciousEffectComponent> characterConsciousEffectComponent,
    std::shared_ptr<ICharacterPickUpComponent> characterPickUpComponent,
    std::shared_ptr<ICharacterStatisticComponent> characterStatisticComponent,
    std::shared_ptr<ICharacterPickableComponent> characterPickableComponent,
    std::shared_ptr<ICharacterLiveComponent> characterLiveComponent,
    std::shared_ptr<ICharacterSpawnComponent> characterSpawnComponent,
    std::shared_ptr<ICharacterTossComponent> characterTossComponent,
    std::shared_ptr<ICharacterVibrationComponent> characterVibrationComponent,
    std::shared_ptr<ICharacterRaycastComponent> characterRaycastComponent,
    std::shared_ptr<ICharacterSpecialAbilitiesComponent> characterSpecialAbilitiesComponent,
    std::shared_ptr<ICharacterCompleteBattleActionComponent> characterCompleteBattleActionComponent,
    const Characters::CharacterBaseParameters& baseParameters,
    const ColliderParameters& /*colliderParameters*/, Characters::CharacterType type) {
    characterBaseParameters = baseParameters;

    baseLogic = characterBaseLogicComponent.get();
    animation = characterAnimationComponent.get();
    consciousEffect = characterConsciousEffectComponent.get();
    pickUp = characterPickUpComponent.get();
    sound = characterSoundComponent.get();
    motion = motionComponentControl.get();
    attack = attackComponentControl.get();
    nickname = characterNicknameComponent.get();
    skin = characterSkinComponent.get();
    effects = characterEffectsComponent.get();
    weapon = characterWeaponComponent.get();
    statistic = characterStatisticComponent.get();
    pickable = characterPickableComponent.get();
    live = characterLiveComponent.get();
    spawn = characterSpawnComponent.get();
    toss = characterTossComponent.get();
    vibration = characterVibrationComponent.get();
    raycast = characterRaycastComponent.get();
    specialAbilities = characterSpecialAbilitiesComponent.get();
    completeBattleAction = characterCompleteBattleActionComponent.get();

    // Slot order, which is the order of Initialize and DeInitialize.
    injectedComponents = {
        characterBaseLogicComponent,
        characterAnimationComponent,
        characterConsciousEffectComponent,
        characterPickUpComponent,
        characterSoundComponent,
        motionComponentControl,
        attackComponentControl,
        characterNicknameComponent,
        characterSkinComponent,
        characterEffectsComponent,
        characterWeaponComponent,
        characterStatisticComponent,
        characterPickableComponent,
        characterLiveComponent,
        characterSpawnComponent,
        characterTossComponent,
        characterVibrationComponent,
        characterRaycastComponent,
        characterSpecialAbilitiesComponent,
        characterCompleteBattleActionComponent,
    };
    characterComponents.clear();
    for (size_t slot = 0; slot < injectedComponents.size(); ++slot) {
        characterComponents.push_back(injectedComponents[slot].get());
        activeComponents[slot] = injectedComponents[slot].get();
    }

    if (engine::GameObject* model = physicalData.PhysicsModel())
        model->SetLayer(engine::LayerMask::NameToLayer(ACTOR_LAYER));

    characterType = type;

    if (CharacterBodyPartsControl* body = bodyData.BodyPartsControl()) {
        body->Initialize();
        body->SetBodyMode(BodyMode::Idle);
    }

    Initialize();
}

void CharacterControl::Initialize() {
    for (ICharacterComponent* component : activeComponents)
        if (component) component->Initialize();
    isInitialized = true;
}

void CharacterControl::DeInitialize() {
    for (ICharacterComponent* component : activeComponents)
        if (component) component->DeInitialize();
    isInitialized = false;
}

void CharacterControl::OnDestroy() {
    if (isInitialized) DeInitialize();
}

void CharacterControl::Update() {
    CachePose();
}

void CharacterControl::CachePose() {
    engine::Rigidbody* body = physicalData.CharacterRigidbody();
    if (!body) return;
    const engine::Transform* t = body->transform();
    PoseSnapshot next{t->position(), t->eulerAngles(), t->right(), t->forward()};
    std::lock_guard lock(poseMutex);
    pose = next;
}

engine::Vector3 CharacterControl::Position() const {
    std::lock_guard lock(poseMutex);
    return pose.position;
}

engine::Vector3 CharacterControl::Rotation() const {
    std::lock_guard lock(poseMutex);
    return pose.rotation;
}

engine::Vector3 CharacterControl::RightDirection() const {
    std::lock_guard lock(poseMutex);
    return pose.rightDirection;
}

engine::Vector3 CharacterControl::ForwardDirection() const {
    std::lock_guard lock(poseMutex);
    return pose.forwardDirection;
}

engine::Vector3 CharacterControl::CameraTargetPosition() const {
    engine::Rigidbody* own = physicalData.CharacterRigidbody();
    if (!own) return engine::Vector3::zero();
    if (ICharacterPickableComponent* pickableComponent = pickable.load()) {
        if (ICharacterEntity* carrier = pickableComponent->TakenBy()) {
            if (engine::Rigidbody* carrierBody = carrier->CharacterRigidbody())
                return carrierBody->transform()->position();
        }
    }
    return own->transform()->position();
}

std::vector<Core::ModelComponentProperty> CharacterControl::ModelComponentProperties() {
    return {
        MarkedProperty<ICharacterAnimationComponent<>>("CharacterAnimationComponent", animation),
        MarkedProperty<ICharacterConsciousEffectComponent>("CharacterConsciousEffectComponent",
                                                           consciousEffect),
        MarkedProperty<ICharacterAttackComponent>("CharacterAttackComponent", attack),
        MarkedProperty<ICharacterPickUpComponent>("CharacterPickUpComponent", pickUp),
    };
}

void CharacterControl::OnModelComponentSwapped(const Core::ModelComponentProperty& /*property*/,
                                               ICharacterComponent* source,
                                               ICharacterComponent* target) {
    for (ICharacterComponent*& component : activeComponents) {
        if (component == source) {
            component = target;
            return;
        }
    }
}

}  // namespace Brawnex::Characters
