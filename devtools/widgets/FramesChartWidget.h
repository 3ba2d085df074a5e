#pragma once
// The frame-rate readouts: "FPS: 59.80" over the frame profiler's 20-frame
// average, refreshed at most once per UpdateFrequency of real time.
// FramesChartWidget sits in a panel page and refreshes on its own frame step
// (its template holds the frame-time graph); FramesChartFloatingWidget floats
// over the screen and refreshes on the hub's OnUpdateFinished.

#include <memory>
#include <string>
#include <string_view>

#include "devtools/metrics/IFrameDataProvider.h"
#include "devtools/panel/OverlayWidget.h"
#include "devtools/panel/Widget.h"
#include "devtools/widgets/OverlaySaveData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

class DevMenu;
class GroupWidget;

/// "FPS: {0:0.00}" of 1 / the average frame time; "FPS: 0.00" before a frame
/// is stored.
std::string FramesText(const Module::General::Analytics::Performance::IFrameDataProvider& frames);

class FramesChartWidget : public Widget {
public:
    static FramesChartWidget* Create(DevMenu& devMenu, std::string_view label = {},
                                     GroupWidget* group = nullptr);
    void Refresh();

    template <class V>
    void Fields(V& v) {
        Widget::Fields(v);
        v("textFps", textFps);
    }

    engine::Ref<engine::Text> textFps;
    float UpdateFrequency = 1.0f;  // s
    float nextUpdate = 0.0f;
    Module::General::Analytics::Performance::IFrameDataProvider* frameDataProvider = nullptr;

protected:
    void Start() override;
    void Update() override;
};

class FramesChartFloatingWidget : public OverlayWidget {
public:
    void Refresh();
    FramesChartSaveData& SaveData();

    template <class V>
    void Fields(V& v) {
        OverlayWidget::Fields(v);
        v("textFps", textFps);
    }

    engine::Ref<engine::Text> textFps;
    float UpdateFrequency = 1.0f;  // s
    float nextUpdate = 0.0f;
    Module::General::Analytics::Performance::IFrameDataProvider* frameDataProvider = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<FramesChartSaveData> saveData_;
    engine::EventHandle updateFinished_;
};

}  // namespace Orvello::DevPanel
