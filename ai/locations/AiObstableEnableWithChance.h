#pragma once
// AiObstableEnableWithChance: an arena obstacle that a fighter coming near may
// switch off by chance. Once per cooldown (game time) it switches the
// obstacle on and gives the first fighter strictly within interactDistance
// of it one draw to switch it off again; with nobody near it stays on and
// draws nothing. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "fighters/contracts/Fwd.h"

namespace Brawnex {
class IBattleService;
}

namespace Brawnex::Characters {

class AiObstableEnableWithChance final : public engine::MonoBehaviour {
public:
    /// Inject method.
    void Construct(std::shared_ptr<IBattleService> battleService);
    void Update() override;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("obstacle", obstacle);
        v("interactDistance", interactDistance);
        v("cooldown", cooldown);
        v("disableObstacleProbability", disableObstacleProbability);
    }

    engine::Ref<engine::GameObject> obstacle;
    /// m, from this component's position to a fighter's main body.
    float interactDistance = 2.0f;
    /// Least game time between two decisions (s).
    float cooldown = 5.0f;
    /// Chance (0-1) that a near fighter switches the obstacle off.
    float disableObstacleProbability = 0.5f;

private:
    std::shared_ptr<IBattleService> battleService;
    std::vector<ICharacterEntity*> players;
    float cooldownTime = 0.0f;
};

}  // namespace Brawnex::Characters
