#include "app/GameStart.h"

#include "app/GameTypes.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "library/singletons/SelfInstancingMono.h"

namespace Brawnex::App {

void Bootstrap() {
    RegisterGameTypes();
    Module::General::SelfInstancingMono::CreateInstances();
}

bool LoadGameScene() {
    if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
        engine::Debug::LogError("The build list names no scene; the game has nothing to start");
        return false;
    }
    return engine::SceneManager::LoadScene(0).IsValid();
}

}  // namespace Brawnex::App
