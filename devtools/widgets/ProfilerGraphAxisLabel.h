#pragma once
// A reference line's label beside the frame-time graph: "16ms (60FPS)" at the
// line's height. The graph sets a value each frame; a changed value is shown
// at the hub's next OnUpdateFinished.

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

class ProfilerGraphAxisLabel : public engine::MonoBehaviour {
public:
    /// `frameTime` seconds; `yPosition` the line's height over the graph's
    /// bottom, in canvas units.
    void SetValue(float frameTime, float yPosition);
    /// Shows a queued value: the text and the label's place.
    void ApplyQueued();
    /// "{0}ms ({1}FPS)": milliseconds rounded down, the rate to the nearest
    /// whole number (halves to even).
    static std::string LabelText(float frameTime);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("Text", Text);
    }

    engine::Ref<engine::Text> Text;
    float prevFrameTime = 0.0f;
    std::optional<float> queuedFrameTime;
    float yPosition = 0.0f;
    engine::Ref<engine::RectTransform> CachedTransform;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::EventHandle updateFinished_;
};

}  // namespace Orvello::DevPanel
