#pragma once
// Inert components for the contracts whose implementations are not built
// yet. The AI layer's component table binds one wherever the real class is
// still missing, so that a fighter can be built, stand and be counted in a
// battle meanwhile: the stand-ins keep still, report a living fighter and take
// no damage. Each goes once the last table line naming it does.

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "fighters/contracts/CharacterComponents.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "services/wardrobe/SkinData.h"

namespace Brawnex::Characters::StandIns {

/// Initialize and DeInitialize do nothing.
template <class I>
class Inert : public I {
public:
    void Initialize() override {}
    void DeInitialize() override {}
};

class InertSound final : public Inert<ICharacterSoundComponent<>> {
public:
    void PlayDeathSound(DeathSounds) override {}
    void StopCharacterSounds() override {}
};

class InertAttack final : public Inert<ICharacterAttackComponent> {
public:
    bool IsAttackActive() const override { return false; }
    float Damage() const override { return 0; }
    ICharacterEntity* AttackTarget() const override { return nullptr; }
    void SetAttackTarget(ICharacterEntity*) override {}
    void Attack() override {}
    void StopAttack() override {}
    void EnableHandAttack() override {}
    void DisableHandAttack() override {}
};

class InertNickname final : public Inert<ICharacterNicknameComponent> {
public:
    std::string Nickname() const override { return {}; }
};

class InertSkin final : public Inert<ICharacterSkinComponent> {
public:
    const Services::Wardrobe::SkinData& SkinData() const override { return skin; }
    void SetSkin(const CharacterVisualData&) override {}

private:
    Services::Wardrobe::SkinData skin;
};

/// Alive at full health, takes no damage; a revive returns the fighter to its
/// spawn point, as the real component's does first.
class InertLive final : public Inert<ICharacterLiveComponent> {
public:
    using Inject = engine::InjectCtor<ICharacterEntity&>;
    explicit InertLive(ICharacterEntity& characterEntity) : characterEntity(characterEntity) {}

    engine::Event<ICharacterEntity&>& OnPlayerDeath() override { return onDeath; }
    engine::Event<ICharacterEntity&>& OnPlayerAlive() override { return onAlive; }
    engine::Event<>& OnHealthChanged() override { return onHealth; }
    engine::Event<ICharacterEntity&>& OnDamageReceived() override { return onDamage; }
    engine::Event<ICharacterEntity&>& OnWeaponDamageReceived() override { return onWeapon; }
    bool IsAlive() const override { return true; }
    bool IsImmortal() const override { return immortal; }
    void SetIsImmortal(bool value) override { immortal = value; }
    float Health() const override { return kHealth; }
    float HealthMax() const override { return kHealth; }
    bool TrySetDamage(int, engine::Transform*, ICharacterEntity*, bool, bool) override {
        return false;
    }
    void TriggerDeath(DeathType::Type, DeathSounds) override {}
    void TriggerAlive() override {
        if (ICharacterSpawnComponent* spawn = characterEntity.CharacterSpawnComponent())
            spawn->ReturnCharacterToSpawnPoint();
        onAlive.Invoke(characterEntity);
    }
    void SetHealth(float) override {}

private:
    static constexpr float kHealth = 100;
    ICharacterEntity& characterEntity;
    bool immortal = false;
    engine::Event<ICharacterEntity&> onDeath, onAlive, onDamage, onWeapon;
    engine::Event<> onHealth;
};

class InertVibration final : public Inert<ICharacterVibrationComponent> {
public:
    void ActivatePunchVibration() override {}
};

}  // namespace Brawnex::Characters::StandIns
