#pragma once
// AiCharacterPickupWeaponState: the fighter walks to the free weapon chosen as
// the selection's WeaponTarget and takes it once within its kind's
// itemPickupDistance (measured in 3D to the weapon). A hit sends it into a
// fight (with the enemy it had before; the attacker becomes PlayerTarget),
// waking up sends it back to selection.
//
// Threads: the synchronous half and the handlers on the main thread. The
// worker half decides from the battle snapshot; it raises the pick-up
// trigger, which the synchronous half consumes, and requests the switches.

#include <atomic>

#include "ai/states/AiCharacterBaseLogicState.h"
#include "ai/states/AiEventSubscription.h"

namespace Brawnex {
class ICharacterWeapon;
}

namespace Brawnex::Characters {

class AiCharacterLocationActivityState;
class AiCharacterTargetSelectionState;
struct CharacterBaseParameters;

class AiCharacterPickupWeaponState : public AiCharacterBaseLogicState {
public:
    using Inject = engine::InjectCtor<ICharacterEntity&, const AiInputParameters&,
                                      const CharacterBaseParameters&>;
    AiCharacterPickupWeaponState(ICharacterEntity& characterEntity,
                                 const AiInputParameters& aiInputParameters,
                                 const CharacterBaseParameters& baseParameters);

    /// The weapon this approach is about, while it is in the arena; else null.
    engine::Transform* TargetTransform() const override;
    bool IsStateReady() const override { return true; }
    bool IsPickupWeaponTriggerActive() const { return isPickupWeaponTriggerActive.load(); }

    void Deinitialize() override { DetachAll(); }
    void OnStateBegin() override;
    void OnStateSyncUpdate() override;
    void OnStateAsyncUpdate() override;
    void OnStateEnd() override { DetachAll(); }

private:
    void OnDamageReceived(ICharacterEntity& attacker);
    void OnPlayerConscious();
    void DetachAll();

    AiCharacterTargetSelectionState* targetSelectionState = nullptr;
    AiCharacterLocationActivityState* characterLocationActivityState = nullptr;
    std::atomic<float> pickupSqrDistance{0};
    const CharacterBaseParameters& baseParameters;
    std::atomic<bool> isPickupWeaponTriggerActive{false};
    std::atomic<ICharacterWeapon*> weaponTarget{nullptr};

    AiEventSubscription<ICharacterEntity&> damageReceived_;
    AiEventSubscription<ICharacterEntity&> playerConscious_;
};

}  // namespace Brawnex::Characters
