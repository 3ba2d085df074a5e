/*
 * Maps each camera state value to the container factory that builds it, so that CameraController
 * needs to know only the enumeration and the common base type.
 */
#include "world/camera/CameraStateFactory.h"

#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"

namespace Brawnex {

CameraStateFactory::CameraStateFactory(CameraStateGameplay::Factory& gameplayFactory,
                                       CameraStateCompleteBattle::Factory& completeBattleFactory,
                                       CameraStateMainScreen::Factory& mainScreenFactory,
                                       CameraStateSlowMoEffect::Factory& slowMoEffectFactory)
    : gameplayFactory(gameplayFactory),
      completeBattleFactory(completeBattleFactory),
      mainScreenFactory(mainScreenFactory),
      slowMoEffectFactory(slowMoEffectFactory) {}

std::shared_ptr<MainCameraState> CameraStateFactory::Create(CameraStates state) {
    switch (state) {
        // The menus' value is served by CameraStateMainScreen, not by the class named
        // CameraStateMenuScreens.
        case CameraStates::MenuScreens:
            return mainScreenFactory.Create();
        case CameraStates::Gameplay:
            return gameplayFactory.Create();
        case CameraStates::CompleteBattle:
            return completeBattleFactory.Create();
        case CameraStates::SlowMo:
            return slowMoEffectFactory.Create();
    }
    // Reached only when no case matches, as every case returns. A cast value of 42, for example,
    // would log "Not found state 42", and the caller must accept the null that follows.
    engine::Debug::LogError(
        Module::General::SafeStringFormat("Not found state {0}", static_cast<int>(state)));
    return nullptr;
}

}  // namespace Brawnex
