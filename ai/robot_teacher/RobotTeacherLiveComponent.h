/*
 * Answers every health query with a constant and leaves every setter empty, so no call can change
 * what a later one returns. The five event objects are its sole data.
 */
#pragma once
// RobotTeacherLiveComponent: the robot teacher is immortal. It is always
// alive, takes no damage and ignores kill requests; its events are never
// raised. Main thread.

#include "fighters/contracts/components/ICharacterLiveComponent.h"

namespace Brawnex::AI {

class RobotTeacherLiveComponent final : public Characters::ICharacterLiveComponent {
public:
    // The accessors return references, so real event objects must exist for callers to subscribe
    // to, even though this class does not raise them.
    engine::Event<Characters::ICharacterEntity&>& OnPlayerDeath() override { return onPlayerDeath; }
    engine::Event<Characters::ICharacterEntity&>& OnPlayerAlive() override { return onPlayerAlive; }
    engine::Event<>& OnHealthChanged() override { return onHealthChanged; }
    engine::Event<Characters::ICharacterEntity&>& OnDamageReceived() override {
        return onDamageReceived;
    }
    engine::Event<Characters::ICharacterEntity&>& OnWeaponDamageReceived() override {
        return onWeaponDamageReceived;
    }
    bool IsAlive() const override { return true; }
    bool IsImmortal() const override { return true; }
    // Ignored: after SetIsImmortal(false), IsImmortal still returns true.
    void SetIsImmortal(bool) override {}
    // Equal to HealthMax and not zero, so health divided by maximum gives 1, a full bar.
    float Health() const override { return 1.0f; }
    float HealthMax() const override { return 1.0f; }
    // False tells the caller that the hit had no effect, whatever its amount or source.
    bool TrySetDamage(int, engine::Transform*, Characters::ICharacterEntity*, bool, bool) override {
        return false;
    }
    void TriggerDeath(Characters::DeathType::Type, DeathSounds) override {}
    void TriggerAlive() override {}
    void SetHealth(float) override {}
    void Initialize() override {}
    void DeInitialize() override {}

private:
    engine::Event<Characters::ICharacterEntity&> onPlayerDeath;
    engine::Event<Characters::ICharacterEntity&> onPlayerAlive;
    engine::Event<> onHealthChanged;
    engine::Event<Characters::ICharacterEntity&> onDamageReceived;
    engine::Event<Characters::ICharacterEntity&> onWeaponDamageReceived;
};

}  // namespace Brawnex::AI
