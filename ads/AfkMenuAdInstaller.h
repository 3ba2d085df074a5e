#pragma once
// Scene installer of the idle-menu interstitial: its parameters and the
// controller, made eagerly.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services::Ads {

class AfkMenuAdInstaller final : public engine::MonoInstaller {
public:
    struct AfkMenuParameters {
        /// Idle time before the ad, s (positive).
        float adTimeActivation = 90.0f;

        template <class V>
        void Fields(V& v) {
            v("adTimeActivation", adTimeActivation);
        }
    };

    AfkMenuParameters afkMenuParameters;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
        v("afkMenuParameters", afkMenuParameters);
    }
};

}  // namespace Brawnex::Services::Ads
