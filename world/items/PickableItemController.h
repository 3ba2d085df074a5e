#pragma once
// PickableItemController: the base of everything a hand can hold (arena and
// own weapons, knocked-out fighters). Taking it up switches gravity off on
// the held part's body and its take-up volume off; dropping it switches both
// back on. Breaking it drops it from the holder's hands, raises onBreakItem,
// shows the break effect and hides the item until whoever listens brings it
// back. Its pose is cached once per frame for the AI's worker tasks.
//
// Main thread only, except Position and Rotation (a snapshot written in
// Update, which any thread may read).

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Optional.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sync/Snapshot.h"
#include "world/contracts/effects/IVisualEffectService.h"
#include "world/contracts/items/IPickableItemController.h"
#include "world/items/ItemWaitingHandler.h"

namespace Brawnex::Items {

class PickableItemController : public engine::MonoBehaviour, public IPickableItemController {
public:
    /// Raised by BreakItem with the item and its start position.
    engine::Event<PickableItemController&, engine::Vector3> onBreakItem;

    /// Effects are optional: without the service the item shows none.
    void Construct(engine::Optional<IVisualEffectService> visualEffectService);

    // ---- IPickableItemController ---------------------------------------------
    Characters::ICharacterEntity* ItemOwner() const override { return fighterOwner; }
    const PickableRigidbodies& ItemPickableRigidbodies() const override {
        return itemPickableRigidbodies;
    }
    engine::Vector3 Position() const override;
    engine::Vector3 Rotation() const override;
    std::string ItemName() const override { return gameObject()->name(); }
    bool IsTaken() const override { return isTaken; }
    bool CanItemBreak() const override { return canItemBreak; }
    bool TryBecomePickedUp(Characters::ICharacterEntity& fighter,
                           Characters::IPickUpItemSystem& activeHand,
                           ItemPickablePart takeBy) override;
    void Drop() override;
    void SetStartPosition(const engine::Vector3& position) override;

    /// Stops every part body.
    virtual void Initialize();
    /// Drops it from the holder's hands, raises onBreakItem, shows the break
    /// effect (when `withEffect` and the pool has one) and deactivates the item.
    virtual void BreakItem(bool withEffect);

    const engine::Vector3& StartPosition() const { return startPosition; }
    ItemPickablePart LastTakenPart() const { return lastTakenPart; }
    /// Null for items without a waiting look.
    ItemWaitingHandler* WaitingHandler() const { return itemWaitingHandler.get(); }
    /// The body of `part`, or null.
    engine::Rigidbody* PartRigidbody(ItemPickablePart part) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("itemPickableRigidbodies", itemPickableRigidbodies);
        v("takeUpCollider", takeUpCollider);
    }

    PickableRigidbodies itemPickableRigidbodies;
    /// The volume by which fighters sense the item; off while it is held.
    engine::Ref<engine::BoxCollider> takeUpCollider;

protected:
    void CachePose();

    Characters::ICharacterEntity* fighterOwner = nullptr;
    std::unique_ptr<ItemWaitingHandler> itemWaitingHandler;
    std::shared_ptr<IVisualEffectService> visualEffectService;
    ItemPickablePart lastTakenPart = ItemPickablePart::None;
    engine::Vector3 startPosition;
    bool isTaken = false;
    bool canItemBreak = false;

private:
    struct Pose {
        engine::Vector3 position;
        engine::Vector3 rotation;
    };
    engine::Snapshot<Pose> pose;
};

}  // namespace Brawnex::Items
