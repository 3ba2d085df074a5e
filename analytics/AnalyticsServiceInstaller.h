#pragma once
// Scene installer of the analytics: the analytics service, single and eager,
// under IAnalyticsService and its own type; the provider table (the scene's
// adapters under their services' flags, in the settings' order) and the list
// of the scene's event controllers as the instances it is built with.

#include <vector>

#include "analytics/contracts/AnalyticsProviderType.h"
#include "analytics/controllers/AnalyticsController.h"
#include "analytics/providers/AnalyticsProvider.h"
#include "engine/core/Ref.h"
#include "engine/di/MonoInstaller.h"
#include "engine/scene/RefCodec.h"
#include "library/containers/SerializableDictionary.h"

namespace Brawnex::Services::Analytics {

class AnalyticsServiceInstaller final : public engine::MonoInstaller {
public:
    Module::General::SerializableDictionary<AnalyticsProviderType, engine::Ref<AnalyticsProvider>>
        analyticsProviders;
    std::vector<engine::Ref<AnalyticsController>> controllers;

    void InstallBindings() override;

    template <class V>
    void Fields(V& v) {
        MonoInstaller::Fields(v);
        v("analyticsProviders", analyticsProviders);
        v("controllers", controllers);
    }
};

}  // namespace Brawnex::Services::Analytics
