#pragma once
// The settings asset of the ad-reward skin offer: binds its AdRewardSkinData
// record into the scene container as an instance.

#include "engine/di/ScriptableObjectInstaller.h"
#include "services/wardrobe/AdRewardSkinData.h"

namespace Brawnex::Services::Wardrobe {

class AdRewardSkinDataInstaller : public engine::ScriptableObjectInstaller {
public:
    AdRewardSkinData adRewardSkinData;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        ScriptableObjectInstaller::Fields(v);
        v("adRewardSkinData", adRewardSkinData);
    }
};

}  // namespace Brawnex::Services::Wardrobe
