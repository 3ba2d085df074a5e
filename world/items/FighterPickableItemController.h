#pragma once
// FighterPickableItemController: the knocked-out fighter as something
// another fighter carries (on every fighter template). A fighter that is
// knocked out, alive and not held down by a locked wake-up can be taken by
// anyone but itself: its ragdoll goes into the carried mode (by the tail or
// by the body), its body's damage dealers hit for the carrier while carried
// (or, in BodуGrabStyle, when let go or thrown), and a tail grab draws the
// chain to the carrying hand. Dropped, it goes back to Idle when awake and to
// Death otherwise. Main thread only, except Position and Rotation.

#include <vector>

#include "engine/core/Ref.h"
#include "fighters/body/CharacterBodyPartsControl.h"
#include "fighters/contracts/IChainHandle.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/IDamageDealerCollision.h"
#include "services/battle/FightStyleType.h"
#include "world/contracts/items/IFighterPickableItemController.h"
#include "world/items/PickableItemController.h"

namespace Brawnex::Items {

class FighterPickableItemController : public PickableItemController,
                                      public IFighterPickableItemController {
public:
    // ---- IFighterPickableItemController ---------------------------------------
    Characters::ICharacterEntity* PassedOutFighter() const override {
        return passedOutFighter.get();
    }
    void SetDamageDealerStyleType(FightStyleType type) override { fightStyleType = type; }

    bool TryBecomePickedUp(Characters::ICharacterEntity& fighter,
                           Characters::IPickUpItemSystem& activeHand,
                           ItemPickablePart takeBy) override;
    void Drop() override;

    /// The last fighter that carried this one; null before the first carry.
    Characters::ICharacterEntity* LastTakenFighter() const { return lastTakenFighter; }

    /// The base initialisation; every body damage dealer off (keeping its fighter).
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        PickableItemController::Fields(v);
        v("passedOutFighter", passedOutFighter);
        v("handle", handle);
        v("bodyDamageDealers", bodyDamageDealers);
        v("characterBodyParts", characterBodyParts);
        v("fightStyleType", fightStyleType);
    }

    engine::Ref<Characters::ICharacterEntity> passedOutFighter;
    /// The chain drawn to the hand that carries the fighter by the tail.
    engine::Ref<Characters::IChainHandle> handle;
    /// The body parts that hit while carried or thrown.
    std::vector<engine::Ref<Characters::IDamageDealerCollision>> bodyDamageDealers;
    engine::Ref<Characters::CharacterBodyPartsControl> characterBodyParts;
    FightStyleType fightStyleType = FightStyleType::TailGrabStyle;

private:
    void ActivateBodyDamageDealers(Characters::ICharacterEntity* fighter, bool canMakeThrowDamage);
    void DeactivateBodyDamageDealers();

    Characters::ICharacterEntity* lastTakenFighter = nullptr;
};

}  // namespace Brawnex::Items
