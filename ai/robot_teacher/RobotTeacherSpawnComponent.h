#pragma once
// RobotTeacherSpawnComponent: the robot's post is where the NPC spawner put
// it, its root object's transform, taken at Initialize. Main thread.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/Inject.h"
#include "fighters/contracts/ICharacterEntity.h"
#include "fighters/contracts/components/ICharacterSpawnComponent.h"

namespace Brawnex::AI {

class RobotTeacherSpawnComponent final : public Characters::ICharacterSpawnComponent {
public:
    using Inject = engine::InjectCtor<Characters::ICharacterEntity&>;
    explicit RobotTeacherSpawnComponent(Characters::ICharacterEntity& characterEntity)
        : characterEntity(characterEntity) {}

    engine::Transform* SpawnPoint() const override { return spawnPoint.get(); }
    void SetSpawnPoint(engine::Transform* value) override { spawnPoint = value; }
    void ReturnCharacterToSpawnPoint() override {}
    void Initialize() override {
        if (engine::GameObject* root = characterEntity.RootObject()) spawnPoint = root->transform();
    }
    void DeInitialize() override {}

private:
    Characters::ICharacterEntity& characterEntity;
    engine::Ref<engine::Transform> spawnPoint;
};

}  // namespace Brawnex::AI
