/*
 * Gives the rest of the game one interface for hurting, killing, reviving and watching a fighter,
 * with health held as a float but damage taken as an int.
 */
#pragma once
// The fighter's health, damage and death. Hazards kill only through
// TriggerDeath.

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "fighters/contracts/ICharacterComponent.h"
#include "fighters/contracts/components/DeathType.h"
#include "fighters/contracts/components/ICharacterSoundComponent.h"

namespace Brawnex::Characters {

class ICharacterEntity;

class ICharacterLiveComponent : public ICharacterComponent {
public:
    virtual engine::Event<ICharacterEntity&>& OnPlayerDeath() = 0;
    virtual engine::Event<ICharacterEntity&>& OnPlayerAlive() = 0;
    virtual engine::Event<>& OnHealthChanged() = 0;
    virtual engine::Event<ICharacterEntity&>& OnDamageReceived() = 0;
    virtual engine::Event<ICharacterEntity&>& OnWeaponDamageReceived() = 0;
    virtual bool IsAlive() const = 0;
    virtual bool IsImmortal() const = 0;
    virtual void SetIsImmortal(bool value) = 0;
    virtual float Health() const = 0;
    virtual float HealthMax() const = 0;
    // Fractions must be gone before the call: TruncateDamage, for instance, turns 7.9 into 7. The
    // bool lets the caller tell a blow that was taken from one that was refused.
    virtual bool TrySetDamage(int damage, engine::Transform* point,
                              ICharacterEntity* attackedCharacter, bool isMassiveDamage,
                              bool isWeaponDamage) = 0;
    // DeathSounds arrives through ICharacterSoundComponent.h, which is why that header is included
    // here.
    virtual void TriggerDeath(DeathType::Type type, DeathSounds deathSound) = 0;
    virtual void TriggerAlive() = 0;
    virtual void SetHealth(float health) = 0;
};

}  // namespace Brawnex::Characters
