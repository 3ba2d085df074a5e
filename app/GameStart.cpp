#include "app/GameStart.h"

#include "app/GameTypes.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "library/singletons/SelfInstancingMono.h"
#ifdef BRAWLER_DEVTOOLS
#include "devtools/DevToolsTypes.h"
#endif

namespace Brawnex::App {

void Bootstrap(bool devPanel) {
    RegisterGameTypes();
#ifdef BRAWLER_DEVTOOLS
    if (devPanel) DevMenu::PlaceDevMenu();
#else
    (void)devPanel;
#endif
    Module::General::SelfInstancingMono::CreateInstances();
}

bool LoadGameScene() {
    if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
        engine::Debug::LogError("The build list names no scene; the game has nothing to start");
        return false;
    }
    // The build list begins with the loading scene; the game starts on the game scene.
    return engine::SceneManager::LoadScene(kGameScene).IsValid();
}

}  // namespace Brawnex::App
