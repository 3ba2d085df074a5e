#pragma once
// SharkChaseState: ashore, the shark hops after the nearest living fighter
// (every DelayBeforeJump, turning only in the air) and bites when the fighter
// is within its angle and reach; a kill, no living fighter or MaxChaseJumps
// hops send it back to the sea.
//
// Main thread.

#include "ai/shark/SharkCoastState.h"
#include "ai/shark/SharkHolderData.h"

namespace Brawnex::AI {

class SharkChaseState final : public SharkCoastState {
public:
    using Inject = engine::InjectCtor<Characters::ICharacterEntity&,
                                      const Characters::AiInputParameters&, const SharkParameters&,
                                      SharkCoordinator&,
                                      const Characters::IDataHoldable<SharkHolderData>&,
                                      IBattleService&>;
    SharkChaseState(Characters::ICharacterEntity& shark,
                    const Characters::AiInputParameters& aiInputParameters,
                    const SharkParameters& sharkParameters, SharkCoordinator& sharkCoordinator,
                    const Characters::IDataHoldable<SharkHolderData>& sharkHolderData,
                    IBattleService& battleService);

    void OnStateBegin() override;
    void OnStateSyncUpdate() override;

    int JumpCount() const { return jumpCount; }

private:
    void ChaseNearestPlayer(Characters::ICharacterEntity& fighter, float s,
                            const engine::Vector3& d);

    int jumpCount = 0;
};

}  // namespace Brawnex::AI
