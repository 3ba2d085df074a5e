#pragma once
// The fighter as every other part of the game sees it: its scene object, its
// main rigid body, its cached pose and its twenty components. Implemented by
// CharacterControl (fighters) and the NPC entity (hazards).
//
// Threads: the AI worker tasks read the cached pose and the component getters
// from other threads. Implementations make those reads race-free: the pose is
// a per-frame snapshot written on the main thread, and a component getter is
// an atomic read of a pointer that stays valid for the entity's life.
//
// The component interfaces are only declared here (fighters/contracts/Fwd.h):
// a caller includes the header of each component it calls.

#include "engine/core/Fwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Fwd.h"
#include "fighters/contracts/CharacterType.h"
#include "fighters/contracts/Fwd.h"

namespace Brawnex::Characters {

class ICharacterEntity {
public:
    virtual ~ICharacterEntity() = default;

    virtual engine::GameObject* RootObject() const = 0;
    /// Null when the template has none.
    virtual engine::Rigidbody* CharacterRigidbody() const = 0;
    /// Cached once per frame on the main thread.
    virtual engine::Vector3 Position() const = 0;
    /// Euler angles in degrees; cached with Position.
    virtual engine::Vector3 Rotation() const = 0;
    virtual engine::Vector3 RightDirection() const = 0;
    virtual engine::Vector3 ForwardDirection() const = 0;

    // The components, null until the entity is injected. A swap shows here at once.
    virtual ICharacterBaseLogicComponent* CharacterBaseLogicComponent() const = 0;
    virtual ICharacterNicknameComponent* CharacterNicknameComponent() const = 0;
    virtual ICharacterSkinComponent* CharacterSkinComponent() const = 0;
    virtual ICharacterStatisticComponent* CharacterStatisticComponent() const = 0;
    virtual ICharacterConsciousEffectComponent* CharacterConsciousEffectComponent() const = 0;
    virtual ICharacterPickUpComponent* CharacterPickUpComponent() const = 0;
    virtual ICharacterMotionComponent* CharacterMotionComponent() const = 0;
    virtual ICharacterAttackComponent* CharacterAttackComponent() const = 0;
    virtual ICharacterEffectsComponent<>* CharacterEffectsComponent() const = 0;
    virtual ICharacterSoundComponent<>* CharacterSoundComponent() const = 0;
    virtual ICharacterSpawnComponent* CharacterSpawnComponent() const = 0;
    virtual ICharacterLiveComponent* CharacterLiveComponent() const = 0;
    virtual ICharacterPickableComponent* CharacterPickableComponent() const = 0;
    virtual ICharacterTossComponent* CharacterTossComponent() const = 0;
    virtual ICharacterVibrationComponent* CharacterVibrationComponent() const = 0;
    virtual ICharacterRaycastComponent* CharacterRaycastComponent() const = 0;
    virtual ICharacterWeaponComponent* CharacterWeaponComponent() const = 0;
    virtual ICharacterAnimationComponent<>* CharacterAnimationComponent() const = 0;
    virtual ICharacterSpecialAbilitiesComponent* CharacterSpecialAbilitiesComponent() const = 0;
    virtual ICharacterCompleteBattleActionComponent* CharacterCompleteBattleActionComponent()
        const = 0;

    virtual Characters::CharacterType CharacterType() const = 0;

    /// Initialises every component, in slot order.
    virtual void Initialize() = 0;
    /// De-initialises every component, in slot order.
    virtual void DeInitialize() = 0;
};

}  // namespace Brawnex::Characters
