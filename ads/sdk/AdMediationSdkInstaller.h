#pragma once
// Scene installer of the ad-mediation client: the desktop backend
// (DesktopAdMediationSdk.h), whose ads are timed placeholders and whose calls
// go to the log as "[sdk] " lines, under IAdMediationSdk.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services::Ads {

class AdMediationSdkInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Services::Ads
