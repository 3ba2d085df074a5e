#pragma once
// A fighter entity with only a live and a conscious component (and a pick-up,
// a pickable, a statistic, a motion, an attack, a spawn and a raycast
// component when a test gives them), for tests of what listens to fighters
// (the battle service, its context, the statistics), carries them (the items)
// or drives them (the AI). It is a scene behaviour, as the real entity is,
// and can die.

#include "engine/core/MonoBehaviour.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "tests/support/fighters/FakeCharacterComponents.h"

namespace Brawnex::Characters::test {

/// A fighter with only what the battle service touches.
class FakeFighter : public engine::MonoBehaviour, public ICharacterEntity {
public:
    engine::GameObject* RootObject() const override { return gameObject(); }
    engine::Rigidbody* CharacterRigidbody() const override { return nullptr; }
    engine::Vector3 Position() const override { return {}; }
    engine::Vector3 Rotation() const override { return {}; }
    engine::Vector3 RightDirection() const override { return {}; }
    engine::Vector3 ForwardDirection() const override { return {}; }
    ICharacterBaseLogicComponent* CharacterBaseLogicComponent() const override { return nullptr; }
    ICharacterNicknameComponent* CharacterNicknameComponent() const override { return nullptr; }
    ICharacterSkinComponent* CharacterSkinComponent() const override { return nullptr; }
    ICharacterStatisticComponent* CharacterStatisticComponent() const override { return statistic; }
    ICharacterConsciousEffectComponent* CharacterConsciousEffectComponent() const override {
        return &conscious;
    }
    ICharacterPickUpComponent* CharacterPickUpComponent() const override { return pickUp; }
    ICharacterMotionComponent* CharacterMotionComponent() const override { return motion; }
    ICharacterAttackComponent* CharacterAttackComponent() const override { return attack; }
    ICharacterEffectsComponent<>* CharacterEffectsComponent() const override { return nullptr; }
    ICharacterSoundComponent<>* CharacterSoundComponent() const override { return nullptr; }
    ICharacterSpawnComponent* CharacterSpawnComponent() const override { return spawn; }
    ICharacterLiveComponent* CharacterLiveComponent() const override { return &live; }
    ICharacterPickableComponent* CharacterPickableComponent() const override { return pickable; }
    ICharacterTossComponent* CharacterTossComponent() const override { return nullptr; }
    ICharacterVibrationComponent* CharacterVibrationComponent() const override { return nullptr; }
    ICharacterRaycastComponent* CharacterRaycastComponent() const override { return raycast; }
    ICharacterWeaponComponent* CharacterWeaponComponent() const override { return nullptr; }
    ICharacterAnimationComponent<>* CharacterAnimationComponent() const override { return nullptr; }
    ICharacterSpecialAbilitiesComponent* CharacterSpecialAbilitiesComponent() const override {
        return nullptr;
    }
    ICharacterCompleteBattleActionComponent* CharacterCompleteBattleActionComponent()
        const override {
        return nullptr;
    }
    Characters::CharacterType CharacterType() const override { return type; }
    void Initialize() override {}
    void DeInitialize() override {}

    /// A hazard kills it: not alive any more, then the death is announced.
    void Die() {
        live.alive = false;
        live.onDeath.Invoke(*this);
    }
    /// Back to life (the player's revive).
    void Revive() {
        live.alive = true;
        live.onAlive.Invoke(*this);
    }

    Characters::CharacterType type = Characters::CharacterType::PlayerAI;
    mutable FakeLive live;
    mutable FakeConscious conscious;
    ICharacterPickUpComponent* pickUp = nullptr;
    ICharacterPickableComponent* pickable = nullptr;
    ICharacterStatisticComponent* statistic = nullptr;
    ICharacterMotionComponent* motion = nullptr;
    ICharacterAttackComponent* attack = nullptr;
    ICharacterSpawnComponent* spawn = nullptr;
    ICharacterRaycastComponent* raycast = nullptr;
};

}  // namespace Brawnex::Characters::test
