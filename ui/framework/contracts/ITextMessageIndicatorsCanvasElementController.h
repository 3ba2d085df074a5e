#pragma once
// The battle HUD's floating damage numbers (TextMessageIndicatorsCanvasElementController)
// as the fighters' live component reaches them: one number per landed hit
// between the player's fighter and another fighter. Main thread only.

#include "fighters/contracts/Fwd.h"

namespace Brawnex::UI {

class ITextMessageIndicatorsCanvasElementController {
public:
    virtual ~ITextMessageIndicatorsCanvasElementController() = default;

    /// Shows `damage` over `messageTarget` on the first idle number, stacked
    /// above the target's earlier numbers; `isPlayerTarget` when the player's
    /// fighter was hit. Nothing when every number is busy.
    virtual void PlayDamageMessage(int damage, bool isPlayerTarget,
                                   Characters::ICharacterEntity& messageTarget) = 0;
};

}  // namespace Brawnex::UI
