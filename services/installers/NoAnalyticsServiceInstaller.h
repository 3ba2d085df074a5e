#pragma once
// Scene installer of the stand-in analytics: IAnalyticsService to a new
// NoAnalyticsService, single. The battle results, the match search and the
// notifications take an analytics service; this one records nothing.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services {

class NoAnalyticsServiceInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Services
