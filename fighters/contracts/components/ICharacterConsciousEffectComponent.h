/*
 * Lets code that holds a fighter read, change and subscribe to its consciousness through virtual
 * calls alone, without including the component that implements it.
 */
#pragma once
// The fighter's consciousness: knock-out, wake-up and the wake-up lock.

#include "engine/core/Event.h"
#include "fighters/contracts/ICharacterComponent.h"

namespace Brawnex::Characters {

class ICharacterEntity;

class ICharacterConsciousEffectComponent : public ICharacterComponent {
public:
    virtual float ConsciousTime() const = 0;
    virtual engine::Event<ICharacterEntity&>& OnPlayerConscious() = 0;
    virtual engine::Event<ICharacterEntity&>& OnPlayerUnconscious() = 0;
    virtual engine::Event<ICharacterEntity&, float>& OnPlayerUnconsciousTimeUpdate() = 0;
    // DamageDealerCollision asks this of the attacker on trigger hits only; contact hits go ahead
    // whatever it returns.
    virtual bool IsConscious() const = 0;
    virtual bool IsWakeUpLocked() const = 0;
    virtual float ConsciousTimeProgress() const = 0;
    virtual void SetConscious(bool immediately) = 0;
    virtual void SetUnconscious() = 0;
    virtual void SetUncontrollable() = 0;
    virtual void SetControllable() = 0;
    virtual void LockWakeUp() = 0;
    virtual void UnlockWakeUp() = 0;
};

}  // namespace Brawnex::Characters
