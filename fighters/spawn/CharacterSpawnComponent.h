#pragma once
// CharacterSpawnComponent (slot 14): where the fighter comes back to when it
// is revived. The point starts as the fighter's root object, which the
// factory placed under its spawn point and which stays there while the
// ragdoll moves; arena triggers may move it.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/Inject.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterSpawnComponent.h"

namespace Brawnex::Characters {

class CharacterSpawnComponent final : public ICharacterSpawnComponent {
public:
    using Inject = engine::InjectCtor<ICharacterEntity&>;
    explicit CharacterSpawnComponent(ICharacterEntity& characterEntity)
        : characterEntity(characterEntity) {}

    /// The spawn point becomes the fighter's root transform; the main body's
    /// height above it, as the fighter stands there, is kept for revivals.
    void Initialize() override;
    void DeInitialize() override {}

    /// Null when unset or when the object it was is destroyed.
    engine::Transform* SpawnPoint() const override { return spawnPoint.get(); }
    void SetSpawnPoint(engine::Transform* value) override { spawnPoint = value; }

    /// Puts the main rigid body, at rest, on the spawn point's world position
    /// raised by the standing height of the main body (the hips: on the point
    /// itself the legs would be put into the floor), with the point's local
    /// rotation; nothing without a spawn point.
    void ReturnCharacterToSpawnPoint() override;

private:
    ICharacterEntity& characterEntity;
    engine::Ref<engine::Transform> spawnPoint;
    /// Metres from the spawn point up to the main body, taken at Initialize.
    float bodyHeight = 0;
};

}  // namespace Brawnex::Characters
