#pragma once
// The tutorial arena's AI activity settings: where the tutorial bot waits.

#include "ai/locations/AiCharacterLocationActivityStateSettings.h"
#include "engine/core/Transform.h"

namespace Brawnex::Characters {

struct AiCharacterTutorialActivityStateSettings : AiCharacterLocationActivityStateSettings {
    template <class V>
    void Fields(V& v) {
        AiCharacterLocationActivityStateSettings::Fields(v);
        v("victoryWeakEnemyHappyPoint", victoryWeakEnemyHappyPoint);
    }

    /// The point the bot walks to and dances at until the player comes near.
    engine::Transform* VictoryWeakEnemyHappyPoint() const { return victoryWeakEnemyHappyPoint.get(); }

    engine::Ref<engine::Transform> victoryWeakEnemyHappyPoint;
};

}  // namespace Brawnex::Characters
