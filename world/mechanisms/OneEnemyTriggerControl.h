#pragma once
// OneEnemyTriggerControl: raises OnPlayerTriggered once per battle scene,
// when a death other than the player fighter's leaves fewer than two of the
// battle's other fighters alive (the last duel begins). Main thread only.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/scene/SceneEvent.h"
#include "fighters/contracts/Fwd.h"

namespace Brawnex {
class IBattleService;
}

namespace Brawnex::World {

class OneEnemyTriggerControl final : public engine::MonoBehaviour {
public:
    /// Inject method: watches the battle's deaths (the service is kept alive
    /// until the trigger lets go of it).
    void Construct(std::shared_ptr<IBattleService> battleService);
    void OnDestroy() override;

    /// Whether it has fired (it then no longer watches).
    bool HasTriggered() const { return triggered_; }

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("OnPlayerTriggered", OnPlayerTriggered);
    }

    engine::SceneEvent<> OnPlayerTriggered;

private:
    void OnAnyFighterDeath(Characters::ICharacterEntity& fighter);
    void Unsubscribe();

    std::shared_ptr<IBattleService> battleService;
    engine::EventHandle deathHandle_{};
    bool subscribed_ = false;
    bool triggered_ = false;
};

}  // namespace Brawnex::World
