#pragma once
// Small fakes for the battle tests: a fighter entity (a scene behaviour, as
// the real one is) with a live and a conscious component it can flip, a
// recording results controller, a preprocessor and an arena rotation.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "services/battle/IBattleContext.h"
#include "services/battle/IBattlePreprocessor.h"
#include "services/battle/ICharacterBattleResultController.h"
#include "world/contracts/locations/ILocationsService.h"

namespace Brawnex::test {

using Characters::ICharacterEntity;

class FakeLive final : public Characters::ICharacterLiveComponent {
public:
    void Initialize() override {}
    void DeInitialize() override {}
    engine::Event<ICharacterEntity&>& OnPlayerDeath() override { return onDeath; }
    engine::Event<ICharacterEntity&>& OnPlayerAlive() override { return onAlive; }
    engine::Event<>& OnHealthChanged() override { return onHealth; }
    engine::Event<ICharacterEntity&>& OnDamageReceived() override { return onAlive; }
    engine::Event<ICharacterEntity&>& OnWeaponDamageReceived() override { return onAlive; }
    bool IsAlive() const override { return alive; }
    bool IsImmortal() const override { return false; }
    void SetIsImmortal(bool) override {}
    float Health() const override { return 0; }
    float HealthMax() const override { return 0; }
    bool TrySetDamage(int, engine::Transform*, ICharacterEntity*, bool, bool) override {
        return false;
    }
    void TriggerDeath(Characters::DeathType::Type, DeathSounds) override {}
    void TriggerAlive() override {}
    void SetHealth(float) override {}

    bool alive = true;
    engine::Event<ICharacterEntity&> onDeath, onAlive;
    engine::Event<> onHealth;
};

class FakeConscious final : public Characters::ICharacterConsciousEffectComponent {
public:
    void Initialize() override {}
    void DeInitialize() override {}
    float ConsciousTime() const override { return 0; }
    engine::Event<ICharacterEntity&>& OnPlayerConscious() override { return onConscious; }
    engine::Event<ICharacterEntity&>& OnPlayerUnconscious() override { return onUnconscious; }
    engine::Event<ICharacterEntity&, float>& OnPlayerUnconsciousTimeUpdate() override {
        return onTime;
    }
    bool IsConscious() const override { return true; }
    bool IsWakeUpLocked() const override { return false; }
    float ConsciousTimeProgress() const override { return 0; }
    void SetConscious(bool) override {}
    void SetUnconscious() override {}
    void SetUncontrollable() override {}
    void SetControllable() override {}
    void LockWakeUp() override {}
    void UnlockWakeUp() override {}

    engine::Event<ICharacterEntity&> onConscious, onUnconscious;
    engine::Event<ICharacterEntity&, float> onTime;
};

/// A fighter with only what the battle service touches.
class FakeFighter final : public engine::MonoBehaviour, public ICharacterEntity {
public:
    engine::GameObject* RootObject() const override { return gameObject(); }
    engine::Rigidbody* CharacterRigidbody() const override { return nullptr; }
    engine::Vector3 Position() const override { return {}; }
    engine::Vector3 Rotation() const override { return {}; }
    engine::Vector3 RightDirection() const override { return {}; }
    engine::Vector3 ForwardDirection() const override { return {}; }
    Characters::ICharacterBaseLogicComponent* CharacterBaseLogicComponent() const override {
        return nullptr;
    }
    Characters::ICharacterNicknameComponent* CharacterNicknameComponent() const override {
        return nullptr;
    }
    Characters::ICharacterSkinComponent* CharacterSkinComponent() const override { return nullptr; }
    Characters::ICharacterStatisticComponent* CharacterStatisticComponent() const override {
        return nullptr;
    }
    Characters::ICharacterConsciousEffectComponent* CharacterConsciousEffectComponent()
        const override {
        return &conscious;
    }
    Characters::ICharacterPickUpComponent* CharacterPickUpComponent() const override {
        return nullptr;
    }
    Characters::ICharacterMotionComponent* CharacterMotionComponent() const override {
        return nullptr;
    }
    Characters::ICharacterAttackComponent* CharacterAttackComponent() const override {
        return nullptr;
    }
    Characters::ICharacterEffectsComponent<>* CharacterEffectsComponent() const override {
        return nullptr;
    }
    Characters::ICharacterSoundComponent<>* CharacterSoundComponent() const override {
        return nullptr;
    }
    Characters::ICharacterSpawnComponent* CharacterSpawnComponent() const override {
        return nullptr;
    }
    Characters::ICharacterLiveComponent* CharacterLiveComponent() const override { return &live; }
    Characters::ICharacterPickableComponent* CharacterPickableComponent() const override {
        return nullptr;
    }
    Characters::ICharacterTossComponent* CharacterTossComponent() const override { return nullptr; }
    Characters::ICharacterVibrationComponent* CharacterVibrationComponent() const override {
        return nullptr;
    }
    Characters::ICharacterRaycastComponent* CharacterRaycastComponent() const override {
        return nullptr;
    }
    Characters::ICharacterWeaponComponent* CharacterWeaponComponent() const override {
        return nullptr;
    }
    Characters::ICharacterAnimationComponent<>* CharacterAnimationComponent() const override {
        return nullptr;
    }
    Characters::ICharacterSpecialAbilitiesComponent* CharacterSpecialAbilitiesComponent()
        const override {
        return nullptr;
    }
    Characters::ICharacterCompleteBattleActionComponent* CharacterCompleteBattleActionComponent()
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

    Characters::CharacterType type = Characters::CharacterType::PlayerAI;
    mutable FakeLive live;
    mutable FakeConscious conscious;
};

/// Records the calls of the battle service in order.
class RecordingResults final : public ICharacterBattleResultController {
public:
    explicit RecordingResults(std::vector<std::string>& calls) : calls(calls) {}
    int PlayerPlace() const override { return 0; }
    int PlayerKills() const override { return 0; }
    int TotalCoinsReward() const override { return 0; }
    int TotalCupsReward() const override { return 0; }
    int TotalGemsReward() const override { return 0; }
    int CoinsByKill() const override { return 0; }
    int CoinsByPlace() const override { return 0; }
    int GemsByPlace() const override { return 0; }
    void InitializeStartMatch(IBattleContext&) override { calls.push_back("InitializeStartMatch"); }
    void InitializeResults(Characters::ICharacterStatisticComponent*) override {
        calls.push_back("InitializeResults");
    }
    void ReturnToMainMenuTransition(int) override {}

    std::vector<std::string>& calls;
};

class FakePreprocessor final : public IBattlePreprocessor {};

/// An arena rotation whose head the test sets.
class FakeLocations final : public ILocationsService {
public:
    engine::Event<LocationTypes>& OnLocationLoaded() override { return loaded; }
    LocationTypes LastLocationType() const override { return LocationTypes::None; }
    const Module::General::SerializableDictionary<LocationTypes, LocationData>& AllLocations()
        const override {
        return all;
    }
    const std::vector<LocationTypes>& UnlockedLocations() const override { return unlocked; }
    LocationTypes CurrentLocationType() override { return current; }
    bool TryLoadLocationByType(LocationTypes, bool) override { return false; }
    void UnloadScene() override {}
    bool IsLevelOpened(LocationTypes) const override { return true; }
    void UnlockLocation(LocationTypes) override {}
    void RemoveLocationFromList() override {}

    LocationTypes current = LocationTypes::Factory;
    engine::Event<LocationTypes> loaded;
    Module::General::SerializableDictionary<LocationTypes, LocationData> all;
    std::vector<LocationTypes> unlocked;
};

}  // namespace Brawnex::test
