#pragma once
// The floating FPS and RAM readout: the frame profiler's average rate,
// refreshed on the hub's OnUpdateFinished at most once per update interval,
// and the device's memory, written once, coloured red up to LOW_MEMORY MB,
// yellow up to MIDDLE_MEMORY MB and green above.

#include <memory>
#include <string>

#include "devtools/metrics/IFrameDataProvider.h"
#include "devtools/panel/OverlayWidget.h"
#include "devtools/widgets/OverlaySaveData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

class SystemMetricWidget : public OverlayWidget {
public:
    static constexpr const char* FPS_TEMPLATE = "<color=#80FF00>{0:0.00}</color> FPS";
    static constexpr const char* MEMORY_TEMPLATE = "RAM <color=#{0}>{1}</color> mb";
    static constexpr int LOW_MEMORY = 2048;     // MB
    static constexpr int MIDDLE_MEMORY = 3048;  // MB

    /// RRGGBB of the memory's colour.
    static std::string MemoryColorHex(int megabytes);
    /// MEMORY_TEMPLATE filled for `megabytes`.
    static std::string MemoryText(int megabytes);

    /// The interval, seconds; 0 (every hub update) for a rate of 0 or less.
    void SetUpdateRate(float rate);
    /// The overlay's own set-up, then the RAM text.
    void Initialize(int index) override;
    void Refresh();
    SystemMetricSaveData& SaveData();

    template <class V>
    void Fields(V& v) {
        OverlayWidget::Fields(v);
        v("textFps", textFps);
        v("memoryText", memoryText);
    }

    engine::Ref<engine::Text> textFps;
    engine::Ref<engine::Text> memoryText;
    float updateFrequency = 1.0f;  // s
    float nextUpdate = 0.0f;
    Module::General::Analytics::Performance::IFrameDataProvider* frameDataProvider = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<SystemMetricSaveData> saveData_;
    engine::EventHandle updateFinished_;
};

}  // namespace Orvello::DevPanel
