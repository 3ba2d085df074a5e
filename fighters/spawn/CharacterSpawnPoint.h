#pragma once
// A place in an arena where the fighter spawner puts a fighter at the start
// of a battle (and the player again when revived): the point's transform and
// the yaw the fighter faces there.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Brawnex::Characters {

class CharacterSpawnPoint final : public engine::MonoBehaviour {
public:
    /// Where the fighter is placed; null when unset.
    engine::Transform* SpawnPoint() const { return spawnPoint.get(); }
    /// Euler angles (0, y, 0): y uniformly random in [0, 360] when
    /// `isRandomRotation`, else `spawnRotationY` (degrees).
    engine::Vector3 GetSpawnRotation() const;

    engine::Ref<engine::Transform> spawnPoint;
    bool isRandomRotation = false;
    float spawnRotationY = 0;

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("spawnPoint", spawnPoint);
        v("isRandomRotation", isRandomRotation);
        v("spawnRotationY", spawnRotationY);
    }
};

}  // namespace Brawnex::Characters
