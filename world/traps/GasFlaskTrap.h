#pragma once
// GasFlaskTrap: the laboratory's gas flask. An awake fighter whose main body
// touches it (enabled or not) drops what it holds (a weapon vanishes),
// becomes a giant and blows every other awake fighter within
// pushBackDistance back along the flask's push direction. It then rests for
// cooldown seconds of game time. Main thread only.

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/traps/Trap.h"

namespace Brawnex {
class IBattleService;
}
namespace Brawnex::Characters {
class ICharacterEntity;
}

namespace Brawnex::Traps {

class GasFlaskTrap final : public Trap {
public:
    TrapType TrapTypes() const override { return TrapType::None; }
    void OnCharacterTrapIn(Characters::CharacterControl& character) override;
    void OnCharacterTrapOut(Characters::CharacterControl&) override {}
    void OnItemTrapIn(Items::PickableItemController&) override {}
    void OnItemTrapOut(Items::PickableItemController&) override {}
    void OnInteractableObjectTrapIn(InteractableObjectElement&) override {}
    void OnInteractableObjectTrapOut(InteractableObjectElement&) override {}

    /// The base start step, then the squared push-back distance.
    void Start() override;

    void Construct(std::shared_ptr<IBattleService> battleService);
    static constexpr auto InjectMethods = std::tuple{&Trap::ConstructAudio, &GasFlaskTrap::Construct};

    void ActivateGasFlask(Characters::ICharacterEntity& fighter);
    /// False for a dead or knocked-out fighter and while cooling down.
    bool IsGasFlaskActivationAvailableFor(Characters::ICharacterEntity& fighter) const;
    /// Pushes back every other awake fighter in range.
    void PushBackOtherFighters(Characters::ICharacterEntity& toucher);
    void PushBackFighter(Characters::ICharacterEntity& fighter);
    void PlayGasFlaskActivationAnimation();
    bool IsTrapAtCooldown() const;

    template <class V>
    void Fields(V& v) {
        Trap::Fields(v);
        v("cooldown", cooldown);
        v("animator", animator);
        v("gasFlaskActivationAnimationName", gasFlaskActivationAnimationName);
        v("pushBackPointTransform", pushBackPointTransform);
        v("pushBackDistance", pushBackDistance);
        v("pushBackForceMultiplier", pushBackForceMultiplier);
    }

    /// Seconds of game time between two uses.
    float cooldown = 10.0f;
    engine::Ref<engine::Animator> animator;
    std::string gasFlaskActivationAnimationName;
    /// The push goes from the flask towards this point.
    engine::Ref<engine::Transform> pushBackPointTransform;
    /// m.
    float pushBackDistance = 3.0f;
    /// Impulse of the push (N s).
    float pushBackForceMultiplier = 10.0f;

private:
    /// Game time of the last use; 0: never used.
    float lastActivationTime = 0.0f;
    float pushBackSqrDistance = 0.0f;
    std::shared_ptr<IBattleService> battleService;
};

}  // namespace Brawnex::Traps
