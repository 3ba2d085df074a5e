#pragma once
// The analytics service of a game without an analytics layer: it has no event
// controllers, so every GetAnalyticsController answers null and the callers
// send nothing. Bound by NoAnalyticsServiceInstaller until the analytics layer
// binds its own service.

#include "analytics/contracts/IAnalyticsService.h"

namespace Brawnex::Services {

class NoAnalyticsService final : public Analytics::IAnalyticsService {
protected:
    Analytics::IAnalyticsController* GetAnalyticsControllerByType(std::type_index) override {
        return nullptr;
    }
};

}  // namespace Brawnex::Services
