/*
 * Keeps the two service pointers and runs the start sequence that the concrete controllers plug
 * into through Initialize.
 */
#include "analytics/controllers/AnalyticsController.h"

#include "engine/core/Object.h"
#include "engine/di/ContractName.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "services/save/PreferenceManager.h"

namespace Brawnex::Services::Analytics {

void AnalyticsController::SetupService(IAnalyticsService& analyticsService) {
    analyticsService_ = &analyticsService;
}

void AnalyticsController::Construct(IPreferenceManager& preferenceManager) {
    preferenceManager_ = &preferenceManager;
}

void AnalyticsController::Start() {
    // Has to come before Initialize, which loads its record through this pointer. Without such an
    // object in the scene, the injected manager stays in use.
    if (auto* scene = engine::Object::FindObjectOfType<Services::PreferenceManager>())
        preferenceManager_ = scene;
    Initialize();
    DebugMessage(Module::General::SafeStringFormat("<b>{0}</b> was initialized", FullClassName()));
}

void AnalyticsController::DebugMessage(const std::string& text) {
    if (isDebugLogMessagesActive) engine::Debug::LogError(text);
}

std::string AnalyticsController::FullClassName() const {
    // Applied to the object, typeid yields the most derived class, so the text names the concrete
    // controller.
    return engine::ContractName(typeid(*this));
}

}  // namespace Brawnex::Services::Analytics
