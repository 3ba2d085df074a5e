#pragma once
// Inert components for the contracts whose implementations are not built
// yet. The component tables (CharacterComponentsTable.h, and the AI layer's)
// bind one wherever the real class is still missing, so that a fighter can be
// built, stand and be counted in a battle meanwhile: the stand-ins keep still,
// report a conscious, living, unarmed fighter with free hands and take no
// damage. Each goes once the last table line naming it does.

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

class InertConsciousEffect final : public Inert<ICharacterConsciousEffectComponent> {
public:
    float ConsciousTime() const override { return 0; }
    engine::Event<ICharacterEntity&>& OnPlayerConscious() override { return onConscious; }
    engine::Event<ICharacterEntity&>& OnPlayerUnconscious() override { return onUnconscious; }
    engine::Event<ICharacterEntity&, float>& OnPlayerUnconsciousTimeUpdate() override {
        return onTimeUpdate;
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

private:
    engine::Event<ICharacterEntity&> onConscious, onUnconscious;
    engine::Event<ICharacterEntity&, float> onTimeUpdate;
};

class InertPickUp final : public Inert<ICharacterPickUpComponent> {
public:
    engine::Event<IPickableItemController&>& onItemPicked() override { return picked; }
    engine::Event<IPickableItemController&>& OnItemDrop() override { return dropped; }
    bool IsItemPickupAvailable() const override { return false; }
    bool HasActiveItem() const override { return false; }
    float DropItemAccessProgress() const override { return 0; }
    IPickableItemController* PickedItem() const override { return nullptr; }
    Characters::PickUpItemControl* PickUpItemControl() const override { return nullptr; }
    void PickUpNearestItem() override {}
    bool TryPickupItem(IPickableItemController*) override { return false; }
    void DropCurrentItem(bool) override {}

private:
    engine::Event<IPickableItemController&> picked, dropped;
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

class InertEffects final : public Inert<ICharacterEffectsComponent<>> {
public:
    void ActivateDeathEffect(DeathType::Type) override {}
    void ActivateCharacterSkinEffect(VisualEffectType) override {}
};

class InertWeapon final : public Inert<ICharacterWeaponComponent> {};

class InertStatistic final : public Inert<ICharacterStatisticComponent> {
public:
    int BattlePlace() const override { return place; }
    int Kills() const override { return 0; }
    int Deaths() const override { return 0; }
    int Score() const override { return score; }
    void SetScore(int value) override { score = value; }
    int BaseScore() const override { return 0; }
    int TotalScore() const override { return score; }
    void AddKill() override {}
    void AddDeath(ICharacterStatisticComponent*) override {}
    void SetPlace(int value) override { place = value; }

private:
    int place = 0;
    int score = 0;
};

class InertPickable final : public Inert<ICharacterPickableComponent> {
public:
    ICharacterEntity* TakenBy() const override { return nullptr; }
    ICharacterEntity* LastTakenBy() const override { return nullptr; }
    bool CanBePickable() const override { return false; }
    bool IsTaken() const override { return false; }
    Brawnex::IPickableItemController* PickableItemController() const override { return nullptr; }
    void SetTakenBy(ICharacterEntity*) override {}
    void SetDropped() override {}
    void SetTakenCharacterCommandDrop() override {}
    void Reset() override {}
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

class InertCompleteBattleAction final : public Inert<ICharacterCompleteBattleActionComponent> {
public:
    void SetVictoryStatus() override {}
};

}  // namespace Brawnex::Characters::StandIns
