#pragma once
// Makes a fresh camera state for a CameraStates member, through the state's
// container factory (its settings and the battle service injected).

#include <memory>

#include "engine/di/Inject.h"
#include "world/camera/CameraStateCompleteBattle.h"
#include "world/camera/CameraStateGameplay.h"
#include "world/camera/CameraStateMainScreen.h"
#include "world/camera/CameraStateSlowMoEffect.h"
#include "world/contracts/camera/CameraStates.h"

namespace Brawnex {

class CameraStateFactory {
public:
    using Inject =
        engine::InjectCtor<CameraStateGameplay::Factory&, CameraStateCompleteBattle::Factory&,
                           CameraStateMainScreen::Factory&, CameraStateSlowMoEffect::Factory&>;
    CameraStateFactory(CameraStateGameplay::Factory& gameplayFactory,
                       CameraStateCompleteBattle::Factory& completeBattleFactory,
                       CameraStateMainScreen::Factory& mainScreenFactory,
                       CameraStateSlowMoEffect::Factory& slowMoEffectFactory);

    /// A new state; null (with the error "Not found state {0}") for a value
    /// outside the enumeration.
    std::shared_ptr<MainCameraState> Create(CameraStates state);

private:
    CameraStateGameplay::Factory& gameplayFactory;
    CameraStateCompleteBattle::Factory& completeBattleFactory;
    CameraStateMainScreen::Factory& mainScreenFactory;
    CameraStateSlowMoEffect::Factory& slowMoEffectFactory;
};

}  // namespace Brawnex
