#pragma once
// Scene installer of the outside analytics and attribution clients: the
// desktop backends (DesktopAnalyticsSdks.h), which write every call to the log
// as an "[sdk] " line, under the client interfaces the adapters take.

#include "engine/di/MonoInstaller.h"

namespace Brawnex::Services::Analytics {

class AnalyticsSdkInstaller final : public engine::MonoInstaller {
public:
    void InstallBindings() override;
};

}  // namespace Brawnex::Services::Analytics
