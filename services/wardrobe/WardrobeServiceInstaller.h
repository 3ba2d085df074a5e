#pragma once
// Scene installer of the wardrobe: binds WardrobeService as a single, eagerly
// created instance behind IWardrobeService<SkinData> and its own class.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services::Wardrobe {

class WardrobeServiceInstaller : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Services::Wardrobe
