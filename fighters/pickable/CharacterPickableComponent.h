#pragma once
// CharacterPickableComponent: the fighter as something others carry (slot
// 12), for fight styles BodуGrabStyle and TailGrabStyle. It knows who carries
// the fighter now and who carried it last (credited with the kill when the
// fighter dies in a hazard), whether it may be taken (alive and knocked out),
// switches the body's and hands' colliders off while carried, and makes the
// carrier let go when the fighter wakes up or dies. The fighter's own
// FighterPickableItemController calls SetTakenBy and SetDropped; the
// constructor gives that item the battle's fight style.
//
// Main thread only; the AI's worker tasks read TakenBy and IsTaken, which are
// atomic. A carrier is a fighter of the same battle, which outlives it.

#include <atomic>

#include "engine/core/Event.h"
#include "engine/di/Inject.h"
#include "fighters/IDataHoldable.h"
#include "fighters/body/CharacterBodyData.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterPickableComponent.h"
#include "fighters/pickup/CharacterPickupData.h"
#include "services/battle/IBattleService.h"

namespace Brawnex::Characters {

class CharacterPickableComponent : public ICharacterPickableComponent {
public:
    using Inject = engine::InjectCtor<ICharacterEntity&, IDataHoldable<CharacterPickupData>&,
                                      IDataHoldable<CharacterBodyData>&, IBattleService&>;

    CharacterPickableComponent(ICharacterEntity& characterEntity,
                               IDataHoldable<CharacterPickupData>& characterPickupDataHoldable,
                               IDataHoldable<CharacterBodyData>& bodyDataHoldable,
                               IBattleService& battleService);

    // ---- ICharacterPickableComponent ---------------------------------------------
    ICharacterEntity* TakenBy() const override { return takenBy.load(); }
    ICharacterEntity* LastTakenBy() const override { return lastTakenBy.load(); }
    /// Alive and knocked out.
    bool CanBePickable() const override;
    bool IsTaken() const override { return TakenBy() != nullptr; }
    /// The fighter's own FighterPickableItemController; null without one.
    IPickableItemController* PickableItemController() const override;
    /// A carrier becomes the last carrier too, and the body's and hands'
    /// colliders go off; null only clears the carrier.
    void SetTakenBy(ICharacterEntity* takenByCharacterEntity) override;
    /// No carrier (the last one stays); the colliders come back.
    void SetDropped() override;
    /// The carrier, if any, lets go.
    void SetTakenCharacterCommandDrop() override;
    /// Forgets both carriers.
    void Reset() override;

    /// Follows this fighter's death.
    void Initialize() override;
    void DeInitialize() override;

protected:
    void SetTakenByValue(ICharacterEntity* value) { takenBy.store(value); }
    void SetLastTakenByValue(ICharacterEntity* value) { lastTakenBy.store(value); }
    void SetCollidersStatus(bool status);

    ICharacterEntity& characterEntity;
    const CharacterPickupData& characterPickupData;
    const CharacterBodyData& characterBodyData;

private:
    /// The carrier lets go at once; then the kill credit is spent.
    void OnPlayerDeathHandler(ICharacterEntity& characterEntity);

    std::atomic<ICharacterEntity*> takenBy{nullptr};
    std::atomic<ICharacterEntity*> lastTakenBy{nullptr};
    engine::EventHandle deathHandle;
    bool isSubscribed = false;
};

}  // namespace Brawnex::Characters
