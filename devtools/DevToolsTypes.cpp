/*
 * Ties the developer tools' C++ types to fixed name strings and then puts the panel's object into
 * the running game. RegisterDevToolsTypes runs first and hands the types to the engine as
 * self-instancing services, components or records, according to their base. PlaceDevMenu relies on
 * that step, because it looks for the DevMenu component on the loaded template before copying it.
 */
#include "devtools/DevToolsTypes.h"

#include "devtools/panel/DevMenu.h"
#include "devtools/panel/PanelTypes.h"
#include "devtools/metrics/FrameProfiler.h"
#include "devtools/metrics/PerformanceAnalytics.h"
#include "devtools/metrics/RPFrameProfiler.h"
#include "devtools/widgets/ChartWidget.h"
#include "devtools/widgets/FramesChartWidget.h"
#include "devtools/widgets/NumericMetricWidget.h"
#include "devtools/widgets/OverlaySaveData.h"
#include "devtools/widgets/ProfilerGraphAxisLabel.h"
#include "devtools/widgets/ProfilerGraphControl.h"
#include "devtools/widgets/ProfilerMemoryBlock.h"
#include "devtools/widgets/SystemMetricWidget.h"
#include "engine/json/RegisterRecord.h"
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

// Each call pairs a type and its base with a name. The name is a plain string, so renaming a C++
// class leaves it unchanged, and editing the string changes what the type is registered as.
void RegisterDevToolsTypes() {
    using Orvello::DevPanel::DevMenu;
    // DevMenu is also the name of the enclosing namespace, so the using-declaration above is what
    // makes it mean the Orvello class here.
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

    using namespace Orvello::DevPanel;
    engine::RegisterComponent<ChartWidget, Widget>("Orvello.DevPanel.ChartWidget");
    engine::RegisterComponent<NumericMetricWidget, Widget>("Orvello.DevPanel.NumericMetricWidget");
    engine::RegisterComponent<FramesChartWidget, Widget>("Orvello.DevPanel.FramesChartWidget");
    engine::RegisterComponent<FramesChartFloatingWidget, OverlayWidget>(
        "Orvello.DevPanel.FramesChartFloatingWidget");
    engine::RegisterComponent<SystemMetricWidget, OverlayWidget>(
        "Orvello.DevPanel.SystemMetricWidget");
    engine::RegisterComponent<ProfilerGraphAxisLabel, engine::MonoBehaviour>(
        "Orvello.DevPanel.ProfilerGraphAxisLabel");
    engine::RegisterComponent<ProfilerMemoryBlock, engine::MonoBehaviour>(
        "Orvello.DevPanel.ProfilerMemoryBlock");
    engine::RegisterComponent<ProfilerGraphControl, engine::Graphic>(
        "Orvello.DevPanel.ProfilerGraphControl");
    // Save data goes in as records, not components, and the names differ from the C++ identifiers:
    // FramesChartSaveRecord is registered under a string ending in FramesChartSaveData+Data.
    engine::RegisterRecord<FramesChartSaveRecord, Module::General::DataSaveHolderData>(
        "Orvello.DevPanel.FramesChartFloatingWidget+FramesChartSaveData+Data");
    engine::RegisterRecord<SystemMetricSaveRecord, Module::General::DataSaveHolderData>(
        "Orvello.DevPanel.SystemMetricWidget+SystemMetricSaveData+Data");
}

bool PlaceDevMenu() {
    const engine::GameObject* panelTemplate = engine::Resources::Load<engine::GameObject>(kPanelTemplate);
    // A template that loads but lacks the panel component is refused like a missing one, with the
    // same message. The null test comes first so that GetComponent is not called on a null
    // pointer.
    if (!panelTemplate || !panelTemplate->GetComponent<Orvello::DevPanel::DevMenu>()) {
        engine::Debug::LogError(std::string("The developer panel template ") + kPanelTemplate +
                                " was not found");
        return false;
    }
    engine::GameObject* panel = engine::Object::Instantiate(panelTemplate);
    // This failure returns false without a log line, unlike the one above.
    if (!panel) return false;
    // Applies to the new instance; the template is only read.
    engine::Object::DontDestroyOnLoad(panel);
    return true;
}

}  // namespace Brawnex::DevMenu
