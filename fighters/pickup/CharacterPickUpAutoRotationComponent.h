#pragma once
// CharacterPickUpAutoRotationComponent: the hand pick-up of fight style
// BodyAutoRotationStyle. As CharacterPickUpComponent, but a knocked-out
// fighter is held by its main body part with the right hand and by its added
// part with the left, turned to the right hand's point, its own hand
// colliders off, and swung about: each frame every other fighter of the
// battle within 1 m of the swung body is offered a massive weapon hit of this
// fighter's punch damage (the receiver's damage interval keeps it from
// landing every frame). Main thread only.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/di/ITickable.h"
#include "engine/di/TickableManager.h"
#include "fighters/pickup/CharacterPickUpComponent.h"
#include "services/battle/IBattleService.h"

namespace Brawnex {
class IFighterPickableItemController;
}

namespace Brawnex::Characters {

class CharacterPickUpAutoRotationComponent : public CharacterPickUpComponent,
                                             public engine::ITickable {
public:
    /// Closer than this (metres, main body to main body) the swung body hits.
    static constexpr float SWUNG_BODY_HIT_DISTANCE = 1.0f;

    using Inject =
        engine::InjectCtor<ICharacterEntity&, const CharacterBaseParameters&,
                           IDataHoldable<CharacterBodyData>&, Services::IGameTimeService&,
                           engine::TickableManager&, IBattleService&>;

    CharacterPickUpAutoRotationComponent(ICharacterEntity& characterEntity,
                                         const CharacterBaseParameters& baseParameters,
                                         IDataHoldable<CharacterBodyData>& bodyDataHoldable,
                                         Services::IGameTimeService& gameTimeService,
                                         engine::TickableManager& tickableManager,
                                         IBattleService& battleService);

    /// Joins the frame tick.
    void Initialize() override;
    /// Leaves the frame tick; the base's lock ends.
    void DeInitialize() override;
    /// Holds everything by its main part; a knocked-out fighter also by its
    /// added part in the left hand, swung from now on.
    bool TryPickupItem(IPickableItemController* pickedItem) override;
    /// The swing animation ends and the hand colliders come back first.
    void DropItemFromHands() override;

    /// The swung body's hits.
    void Tick() override;

    /// Every other fighter of the battle: the computer fighters, then the
    /// player's unless this is the player's.
    void GetPlayersList();
    const std::vector<engine::Ref<ICharacterEntity>>& AllFighters() const { return allFighters; }
    /// The knocked-out fighter being swung; null otherwise.
    IFighterPickableItemController* SwungFighter() const { return fighterPickableItemController; }

private:
    IFighterPickableItemController* fighterPickableItemController = nullptr;
    engine::TickableManager& tickableManager;
    IBattleService& battleService;
    std::vector<engine::Ref<ICharacterEntity>> allFighters;
};

}  // namespace Brawnex::Characters
