#pragma once
// The fighter's effects. `ICharacterEffectsComponent<>` is the plain form; the
// generic `ICharacterEffectsComponent<TEffectType>` extends it with typed
// effects attached to a transform.

#include "engine/core/Transform.h"
#include "fighters/contracts/Fwd.h"
#include "fighters/contracts/ICharacterComponent.h"
#include "fighters/contracts/components/DeathType.h"
#include "world/contracts/effects/VisualEffectType.h"

namespace Brawnex::Characters {

template <>
class ICharacterEffectsComponent<void> : public ICharacterComponent {
public:
    virtual void ActivateDeathEffect(DeathType::Type type) = 0;
    virtual void ActivateCharacterSkinEffect(VisualEffectType visualEffectType) = 0;
};

template <class TEffectType>
class ICharacterEffectsComponent : public ICharacterEffectsComponent<> {
public:
    virtual void SetEffectStatus(TEffectType effectType, engine::Transform* parentTransform,
                                 bool isActive) = 0;
};

}  // namespace Brawnex::Characters
