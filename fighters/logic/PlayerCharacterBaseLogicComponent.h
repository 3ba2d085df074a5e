#pragma once
// PlayerCharacterBaseLogicComponent: the player fighter's base logic. Each
// physics step of the scene it walks and faces where the input handler
// points, picks up what it walks into and, standing after the finger was
// lifted, drops what it holds (except the player's fighter in the fight style
// BodiesGrabStyleWithWeaponAction, which keeps it).

#include "engine/di/IFixedTickable.h"
#include "engine/di/Inject.h"
#include "engine/di/TickableManager.h"
#include "fighters/contracts/components/ICharacterInputHandler.h"
#include "fighters/logic/CharacterBaseLogicComponent.h"

namespace Brawnex::Characters {

class PlayerCharacterBaseLogicComponent final : public CharacterBaseLogicComponent,
                                                public engine::IFixedTickable {
public:
    using Inject = engine::InjectCtor<IBattleService&, ICharacterEntity&, ICharacterInputHandler&,
                                      IDataHoldable<CharacterBodyData>&, engine::TickableManager&>;
    PlayerCharacterBaseLogicComponent(IBattleService& battleService,
                                      ICharacterEntity& characterEntity,
                                      ICharacterInputHandler& characterInputHandler,
                                      IDataHoldable<CharacterBodyData>& characterBodyDataHoldable,
                                      engine::TickableManager& tickableManager);

    /// The input handler's direction, for walking and facing alike.
    engine::Vector3 MoveDirection() const override;
    engine::Vector3 RotationDirection() const override;
    /// Initialises the input handler and joins the physics tick.
    void Initialize() override;
    /// De-initialises the input handler and leaves the physics tick.
    void DeInitialize() override;
    void FixedTick() override { HandleBaseLogic(); }

protected:
    /// Walks, then picks up the nearest item in reach.
    void Walk() override;
    /// Stands, then drops the held item once the finger was lifted.
    void Idle() override;

private:
    bool KeepsItemOnRelease() const;

    ICharacterInputHandler& characterInputHandler;
    engine::TickableManager& tickableManager;
};

}  // namespace Brawnex::Characters
