#pragma once
// AiCharacterFightState: the fighter closes in on its enemy. The automatic
// attack punches; this state points it at the enemy, steers (straight at the
// enemy, sidestepping to the right within punching range, or circling on the
// spot while a held weapon is inside the weapon attack zone) and grabs any
// knocked-out fighter or weapon within reach. A knocked-out enemy is picked up
// (a held weapon is dropped first), a carried one is dropped at a trap, a
// carried-away one makes its carrier the enemy.
//
// The enemy of this fight (characterTarget) is copied from the selection's
// PlayerTarget when the state begins. A hit by a third fighter makes that
// fighter PlayerTarget at once; the fight follows it when the state restarts.
//
// Threads: the synchronous half and the handlers on the main thread; the
// worker half decides from the battle snapshot and writes only the atomic
// fields below and the selection's PlayerTarget.

#include <atomic>

#include "ai/states/AiCharacterBaseLogicState.h"
#include "ai/states/AiEventSubscription.h"
#include "engine/core/Ref.h"

namespace Brawnex {
class IPickableItemController;
}
namespace Brawnex::Items {
class PickableItemController;
}

namespace Brawnex::Characters {

class AiCharacterLocationActivityState;
class AiCharacterTargetSelectionState;

class AiCharacterFightState : public AiCharacterBaseLogicState {
public:
    using AiCharacterBaseLogicState::AiCharacterBaseLogicState;

    /// The main body of the selection's PlayerTarget; null without one.
    engine::Transform* TargetTransform() const override;
    bool IsStateReady() const override { return true; }
    /// Squared distance to the enemy of this fight as last copied; the
    /// largest float without one.
    float SqrDistanceToTarget() const;
    /// Flat unit direction from the target to this fighter (backwards when on it).
    engine::Vector3 AwayFromTarget() const;
    ICharacterEntity* CharacterTarget() const { return characterTarget.load(); }
    bool IsStayInWeaponAttackZone() const { return isStayInWeaponAttackZone.load(); }
    bool IsDropItemTriggerActive() const { return isDropItemTriggerActive.load(); }

    /// Detaches the handlers of a fight torn down while current.
    void Deinitialize() override { DetachAll(); }
    void OnStateBegin() override;
    void OnStateSyncUpdate() override;
    void OnStateAsyncUpdate() override;
    void OnStateEnd() override { DetachAll(); }

    /// A random direction without an enemy or on another fighter's back, half
    /// a step to the right within punching range, else toward PlayerTarget.
    engine::Vector3 GetMovementDirectionWithNavigation() override;

private:
    void OnDamageReceived(ICharacterEntity& attacker);
    void OnItemPicked(IPickableItemController& item);
    void OnItemDrop(IPickableItemController& item);
    void OnBreakItem();
    void AttachBreak(IPickableItemController* item);
    void DetachBreak();
    void DetachAll();

    AiCharacterTargetSelectionState* targetSelectionState = nullptr;
    AiCharacterLocationActivityState* characterLocationActivityState = nullptr;
    std::atomic<bool> isStayInWeaponAttackZone{false};
    std::atomic<bool> isDropItemTriggerActive{false};
    std::atomic<ICharacterEntity*> characterTarget{nullptr};

    AiEventSubscription<ICharacterEntity&> damageReceived_;
    AiEventSubscription<IPickableItemController&> itemPicked_;
    AiEventSubscription<IPickableItemController&> itemDrop_;
    AiEventSubscription<Items::PickableItemController&, engine::Vector3> breakItem_;
    /// The item whose break is listened to (the subscription is forgotten
    /// when it is gone).
    engine::Ref<Items::PickableItemController> breakingItem_;
};

}  // namespace Brawnex::Characters
