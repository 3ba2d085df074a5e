#pragma once
// Scene installer of the free-skin offer: AdRewardSkinController, single and
// made at start-up.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::UI {

class AdRewardSkinControllerInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::UI
