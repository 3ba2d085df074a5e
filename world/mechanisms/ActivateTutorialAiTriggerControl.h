#pragma once
// ActivateTutorialAiTriggerControl: releases the tutorial's bots when the
// player's fighter enters its volume: every other fighter of the battle gets
// its control unblocked. With isDisableAfterTriggered its object is then
// deactivated. Main thread only.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Fwd.h"

namespace Brawnex {
class IBattleService;
}

namespace Brawnex::World {

class ActivateTutorialAiTriggerControl final : public engine::MonoBehaviour {
public:
    /// Inject method.
    void Construct(IBattleService& battleService);

    void OnTriggerEnter(engine::Collider& other) override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("isDisableAfterTriggered", isDisableAfterTriggered);
    }

    bool isDisableAfterTriggered = false;

private:
    IBattleService* battleService = nullptr;
};

}  // namespace Brawnex::World
