#pragma once
// SharkSwimState: the shark's patrol, its first state. It swims from move
// point to move point around the closed loop and, with empty jaws, asks the
// coordinator for leave to go ashore; granted, it heads for the throw point.
// Its tear-down resets the coordinator's class-wide data.
//
// Main thread.

#include "ai/shark/SharkCoordinator.h"
#include "ai/shark/SharkHolderData.h"
#include "ai/shark/SharkParameters.h"
#include "ai/states/AiCharacterBaseLogicState.h"

namespace Brawnex::AI {

class SharkSwimState final : public Characters::AiCharacterBaseLogicState {
public:
    /// Compared with the squared distance to the next point (about 0.63 m).
    static constexpr float POINT_REACHED_DISTANCE = 0.4f;

    using Inject = engine::InjectCtor<Characters::ICharacterEntity&,
                                      const Characters::AiInputParameters&, const SharkParameters&,
                                      SharkCoordinator&,
                                      const Characters::IDataHoldable<SharkHolderData>&>;
    /// Registers the shark with the coordinator.
    SharkSwimState(Characters::ICharacterEntity& shark,
                   const Characters::AiInputParameters& aiInputParameters,
                   const SharkParameters& sharkParameters, SharkCoordinator& sharkCoordinator,
                   const Characters::IDataHoldable<SharkHolderData>& sharkHolderData);

    /// Gravity off; heads for the point after the nearest one.
    void OnStateBegin() override;
    void OnStateSyncUpdate() override;
    void Deinitialize() override;

    int CurrentPointIndex() const { return currentPointIndex; }
    int NextPointIndex() const { return nextPointIndex; }

private:
    bool IsChangePointReached() const;
    int NextIndex(int index) const;

    const SharkParameters& sharkParameters;
    SharkCoordinator& sharkCoordinator;
    const SharkHolderData& sharkHolderData;
    int currentPointIndex = 0;
    int nextPointIndex = 0;
};

}  // namespace Brawnex::AI
