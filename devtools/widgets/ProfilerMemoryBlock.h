#pragma once
// The memory bar of the frames readout: the heap's reserved and used
// megabytes as a slider and two texts, refreshed on the hub's
// OnUpdateFinished at most once a second of real time; TriggerCleanup hands
// free heap back to the system first.

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Orvello::DevPanel {

class ProfilerMemoryBlock : public engine::MonoBehaviour {
public:
    void TriggerRefresh();
    void TriggerCleanup();

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("CurrentUsedText", CurrentUsedText);
        v("Slider", Slider);
        v("TotalAllocatedText", TotalAllocatedText);
    }

    engine::Ref<engine::Text> CurrentUsedText;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> TotalAllocatedText;
    float lastRefresh = 0.0f;  // s of real time

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();
    engine::Coroutine Cleanup();

    engine::EventHandle updateFinished_;
};

}  // namespace Orvello::DevPanel
