#pragma once
// The navigation test arena (tests/data/scenes/NavTestArena.json, its mesh
// baked at load) with fighters made from the game's fighter template: a
// 30 x 30 m floor with a wall x -4..4, z -0.5..0.5, a pillar at (-8, 6), a
// boulder at (8, -8), a platform reached by a ramp and an unreachable island.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/DataPath.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "fighters/FighterTypes.h"
#include "tests/support/TestData.h"
#include "tests/support/ai/AiTestSupport.h"
#include "tests/support/fighters/TemplateFighter.h"

namespace Brawnex::Characters::test {

class AiArenaFixture : public AiBrainFixture {
protected:
    AiArenaFixture() : savedRoot_(engine::DataPath::Root()) {
        RegisterFighterTypes();
        engine::PhysicsWorld::Current();  // its layers come from the game's data
        engine::DataPath::SetRoot(engine::test::TestDataDir());
        engine::SceneManager::LoadScene("NavTestArena");
        engine::GameObject* navigation = engine::GameObject::Find("Navigation");
        surface = navigation ? navigation->GetComponent<engine::NavMeshSurface>() : nullptr;
        // The fighter template is the game's.
        engine::DataPath::SetRoot(engine::test::DataDir());
        log().Clear();  // the arena bakes its mesh at load, with a warning
    }
    ~AiArenaFixture() override { engine::DataPath::SetRoot(savedRoot_); }

    /// An empty object at `at`, for targets and spawn points.
    engine::Transform* Marker(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }

    engine::NavMeshSurface* surface = nullptr;

private:
    std::filesystem::path savedRoot_;
};

}  // namespace Brawnex::Characters::test
