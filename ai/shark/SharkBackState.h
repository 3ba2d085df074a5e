#pragma once
// SharkBackState: the shark hops back towards the move point nearest where
// the chase ended, biting a fighter in reach on the way (with empty jaws),
// and once within DistanceToThrowOnCoast of that point reports itself back
// at sea and patrols again.
//
// Main thread.

#include "ai/shark/SharkCoastState.h"
#include "ai/shark/SharkHolderData.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Brawnex::AI {

class SharkBackState final : public SharkCoastState {
public:
    using Inject = engine::InjectCtor<Characters::ICharacterEntity&,
                                      const Characters::AiInputParameters&, const SharkParameters&,
                                      SharkCoordinator&,
                                      const Characters::IDataHoldable<SharkHolderData>&,
                                      IBattleService&>;
    SharkBackState(Characters::ICharacterEntity& shark,
                   const Characters::AiInputParameters& aiInputParameters,
                   const SharkParameters& sharkParameters, SharkCoordinator& sharkCoordinator,
                   const Characters::IDataHoldable<SharkHolderData>& sharkHolderData,
                   IBattleService& battleService);

    void OnStateBegin() override;
    void OnStateSyncUpdate() override;

private:
    bool TryToAttackAnyPlayer();
    bool TryToSwim();
    void JumpBackAtSea();

    SharkCoordinator& sharkCoordinator;
    const SharkHolderData& sharkHolderData;
    float sqrDistanceToThrow;
    engine::Ref<engine::Transform> nearestThrowPoint;
    engine::Ref<engine::Transform> nearestMovePoint;
};

}  // namespace Brawnex::AI
