#include "devtools/DevToolsTypes.h"

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/PanelTypes.h"
#include "devtools/metrics/FrameProfiler.h"
#include "devtools/metrics/PerformanceAnalytics.h"
#include "devtools/metrics/RPFrameProfiler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/scene/RegisterComponent.h"
#include "library/singletons/RegisterSelfInstancing.h"

namespace Brawnex::DevMenu {

namespace {
constexpr const char* kPanelTemplate = "DevPanel/DevMenu";
}  // namespace

void RegisterDevToolsTypes() {
    using Orvello::DevPanel::DevMenu;
    Module::General::RegisterSelfInstancing<DevMenu, Module::General::SelfInstancingMono>(
        "Orvello.DevPanel.DevMenu");
    Orvello::DevPanel::RegisterPanelTypes();
    namespace Performance = Module::General::Analytics::Performance;
    Module::General::RegisterSelfInstancing<Performance::PerformanceAnalytics,
                                            Module::General::SelfInstancingMono>(
        "Module.General.Analytics.Performance.PerformanceAnalytics");
    engine::RegisterComponent<Performance::FrameProfiler, engine::MonoBehaviour>(
        "Module.General.Analytics.Performance.FrameProfiler");
    engine::RegisterComponent<Performance::RPFrameProfiler, engine::MonoBehaviour>(
        "Module.General.Analytics.Performance.RPFrameProfiler");
}

bool PlaceDevMenu() {
    const engine::GameObject* panelTemplate = engine::Resources::Load<engine::GameObject>(kPanelTemplate);
    if (!panelTemplate || !panelTemplate->GetComponent<Orvello::DevPanel::DevMenu>()) {
        engine::Debug::LogError(std::string("The developer panel template ") + kPanelTemplate +
                                " was not found");
        return false;
    }
    engine::GameObject* panel = engine::Object::Instantiate(panelTemplate);
    if (!panel) return false;
    engine::Object::DontDestroyOnLoad(panel);
    return true;
}

}  // namespace Brawnex::DevMenu
