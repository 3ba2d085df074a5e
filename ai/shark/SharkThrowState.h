/*
 * Declares the state between patrol and chase: SharkSwimState switches to it once the coordinator
 * grants the coast, and it switches to SharkChaseState itself. Movement happens only in the
 * synchronous update, by way of SwimToThrowPoint.
 */
#pragma once
// SharkThrowState: the shark swims to the coordinator's best throw point and,
// strictly within DistanceToThrowOnCoast of it, starts the chase ashore.
//
// Main thread.

#include "ai/shark/SharkCoordinator.h"
#include "ai/shark/SharkHolderData.h"
#include "ai/shark/SharkParameters.h"
#include "ai/states/AiCharacterBaseLogicState.h"

namespace Brawnex::AI {

class SharkThrowState final : public Characters::AiCharacterBaseLogicState {
public:
    static constexpr float POINT_REACHED_DISTANCE = 0.4f;

    using Inject = engine::InjectCtor<Characters::ICharacterEntity&,
                                      const Characters::AiInputParameters&, const SharkParameters&,
                                      SharkCoordinator&,
                                      const Characters::IDataHoldable<SharkHolderData>&>;
    SharkThrowState(Characters::ICharacterEntity& shark,
                    const Characters::AiInputParameters& aiInputParameters,
                    const SharkParameters& sharkParameters, SharkCoordinator& sharkCoordinator,
                    const Characters::IDataHoldable<SharkHolderData>& sharkHolderData);

    void OnStateBegin() override { isSharkJumped = false; }
    void OnStateSyncUpdate() override;

private:
    // Takes a unit direction, not a position, and uses it for both moving and turning. Does
    // nothing without a motion component.
    void SwimToThrowPoint(const engine::Vector3& to);

    // This and the next two are references, so what they refer to must outlive the state.
    const SharkParameters& sharkParameters;
    SharkCoordinator& sharkCoordinator;
    const SharkHolderData& sharkHolderData;
    // Square of DistanceToThrowOnCoast, to be compared with squared distances only. Fixed at
    // construction, so later changes to the parameters do not reach it.
    float sqrDistanceToThrow;
    bool isSharkJumped = false;
};

}  // namespace Brawnex::AI
